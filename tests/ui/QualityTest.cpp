/*
 * Checks what the quality level changes, in three settings of rising size: single components built
 * on a bare engine, the whole picture and frame rate through the driver, and the reset that wipes
 * the stored level with the rest of the save. The level lives in the master manager and is also
 * kept in the preferences, which is how it outlasts a restart.
 */
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "support/GameTest.h"
#include "support/ScriptTest.h"
#include "ui/cResetData.h"
#include "ui/quality/cDisableBasedOnQuality.h"
#include "ui/quality/cDisableOnQuality.h"

using namespace engine;
using enum cMasterManager::eQuality;
using QualitySwitchTest = EngineTest;
using QualityLevelTest = ScriptTest;
using ResetDataTest = GameTest;

TEST_F(QualitySwitchTest, EachLevelSwitchesOffWhatItShould) {
    struct Case {
        cMasterManager::eQuality level;
        bool belowMediumStays, notOnMediumStays, keepsShadows;
        std::string shader;
    };
    auto& hub = Object::Create("Hub").Add<cMasterManager>();
    // Medium is the edge case. "Below medium" leaves it out, so the snow stays, while the
    // sparkle's switch and the shadows go on medium as well as on low. The shader is swapped on
    // low alone.
    for (const Case& wanted : {Case{LOW, false, false, false, "plain"}, Case{MEDIUM, true, false, false, "lit"},
                               Case{HIGH, true, true, true, "lit"}}) {
        SCOPED_TRACE(static_cast<int>(wanted.level));
        // Set before the components are built, because they are judged right after that with no
        // frame in between.
        hub.m_CurrentQuality = wanted.level;
        Object& snow = Object::Create("Snow");
        Object& sparkle = Object::Create("Sparkle");
        auto& renderer = sparkle.Add<MeshRenderer>();
        // A fresh material for each level, so a shader swapped on low cannot leak into the next
        // case. Its own shader is "lit".
        renderer.SetMaterial(std::make_shared<Material>());
        // The fields are filled in after Add, so the components must not act on the level before
        // this block ends.
        BuildTogether([&] {
            snow.Add<cDisableBasedOnQuality>().m_DisableBelow = MEDIUM;
            auto& cheapen = sparkle.Add<cDisableOnQuality>();
            cheapen.m_bDisableOnMedium = cheapen.m_bDisableShadowsOnLowEnd = true;
            cheapen.m_ShaderToSwap = "plain";
        });
        EXPECT_EQ(snow.IsActive(), wanted.belowMediumStays);
        EXPECT_EQ(sparkle.IsActive(), wanted.notOnMediumStays);
        EXPECT_EQ(renderer.m_CastsShadows, wanted.keepsShadows);
        EXPECT_EQ(renderer.SharedMaterial()->m_Shader, wanted.shader);
    }
}

TEST_F(QualityLevelTest, EachLevelHasItsOwnPictureAndFrameRate) {
    Play("until buttons TITLE_SCREEN_PLAY");
    // Switches the level in the running game and draws at once.
    const auto pictureAt = [this](cMasterManager::eQuality level) {
        Hub()->SetQualityLevel(level);
        return GetDriver().Draw().pixels;
    };
    // No frame runs between the pictures, so only the level can tell them apart.
    const auto medium = pictureAt(MEDIUM);
    EXPECT_FALSE(pictureAt(LOW) == medium);
    EXPECT_FALSE(pictureAt(HIGH) == medium);
    // Back at medium the picture must match exactly, which shows that drawing twice changes
    // nothing by itself.
    EXPECT_TRUE(pictureAt(MEDIUM) == medium);

    for (const auto& [level, frameRate] : {std::pair(LOW, 30), {HIGH, 60}}) {
        Hub()->SetQualityLevel(level);
        // The level has to come back from what was stored, as the game that was told about it is
        // gone.
        Restart();
        Play("until buttons TITLE_SCREEN_PLAY");
        EXPECT_EQ(Hub()->GetQualityLevel(), level);
        EXPECT_EQ(Time::TargetFrameRate(), frameRate);
    }
}

TEST_F(ResetDataTest, WipesTheSaveAndThePreferencesButNotTheGems) {
    LaunchSeasoned();
    // Puts something in the preferences to be wiped, as the next line does for the save.
    Hub()->SetQualityLevel(HIGH);
    cSaveDataComponent_Player::Record().TrySetHighScore(900);
    Give("currency_gems", 20);
    Object::Create("Tool").Add<cResetData>().ResetData();
    EXPECT_FALSE(Prefs::Has("prefs_key_quality_level"));
    EXPECT_EQ(cSaveDataComponent_Player::Record().m_HighScore, 0);
    // The 5 gems of the seasoned start and the 20 given are all still there.
    EXPECT_EQ(Gems(), 25);
}
