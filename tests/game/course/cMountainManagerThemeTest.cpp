/*
 * Swaps the course's theme while tiles, triggers and glowing ground are in use, and checks that
 * nothing of the old theme stays behind. ChangeTheme first registers the snow models under the new
 * theme's paths and then lets the course update itself, an order that matters because the update
 * needs models to load.
 */
#include "game/course/CourseTest.h"

#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/course/MembersOf.h"
#include "game/course/cMountainIntro.h"
#include "game/ride/cPlayerController.h"

using namespace engine;
using enum eEnvironmentThemes;

namespace {

class CourseThemeTest : public CourseTest {
protected:
    /// Loads a theme with the snow's models under its name, so that nothing here depends on its art.
    static void ChangeTheme(eEnvironmentThemes theme) {
        BorrowSnowModels<eTileType>(theme);
        BorrowSnowModels<eDynamicTileType>(theme);
        Course().m_Intro->m_ThemedHelicopters.resize(1);
        Course().m_DebugThemeOverride = theme;
        Course().UpdateTheme();
    }

private:
    template <typename Type>
    static void BorrowSnowModels(eEnvironmentThemes theme) {
        for (const Type type : MembersOf<Type>()) {
            const Template model = Resources::Load(cMountainManager::ResourcePath(SNOW, type));
            // The factory captures the loaded template by value, so it can still fill copies after
            // this loop has ended.
            Resources::Register(cMountainManager::ResourcePath(theme, type), [=](Object& copy) { model.Fill(copy); });
        }
    }
};

TEST_F(CourseThemeTest, AChangeInMidStageLeavesNothingPointingAtTheOldModels) {
    LaunchSeasoned();
    Hub()->m_DifficultyManager->m_nLevelOverride = 9;
    StartRide();
    // Without collisions the rider survives until some trigger exists, which gives the change
    // something to clear.
    Rider().m_bObstacleCollisionsEnabled = false;
    ASSERT_TRUE(RunUntil([] { return !Course().m_Triggers.empty(); }));
    Rider().TurnPlayer();
    const Ref<Object> oldTile = Course().m_ActiveMountainTiles[Course().m_PlayerDictionaryPosition].m_Transform;

    Course().UpdateTheme();
    EXPECT_TRUE(oldTile) << "the theme is the same";

    ChangeTheme(TOY);
    // The reference turns false once its object is destroyed, so this shows that the old tile
    // really went and was not just hidden.
    EXPECT_FALSE(oldTile);
    EXPECT_TRUE(Course().m_Triggers.empty());
    EXPECT_EQ(Course().m_CurrentAmbience, cAudioManager::eAmbient::MOUNTAIN_WIND_TOY);
    // Riding on for six seconds gives leftovers of the old theme time to be touched.
    RunSeconds(6);
    EXPECT_TRUE(BooksBalance());
}

TEST_F(CourseThemeTest, GlowingGroundLightsUnderTheRiderAndIsDarkWhenReused) {
    StartPlainCourse();
    ChangeTheme(CGI);
    Course().ResetMountain();
    const auto rendererAt = [](Point2 slot) {
        return Course().m_ActiveMountainTiles[slot].m_Transform->GetInChildren<MeshRenderer>();
    };
    const auto glow = [](const Ref<MeshRenderer>& tile) { return tile->Overrides().GetColor("_Bottom").g; };
    const Ref<MeshRenderer> underRider = rendererAt({9, 10});
    const float dark = glow(rendererAt({9, 11}));

    Course().RegisterNewPlayerPosition({9, 0, 10});
    RunSeconds(0.25f);
    // The glow is halfway between dark and 1 after a quarter of a second and complete by three
    // quarters. It is set as an override on one renderer, so the neighbouring tile stays dark.
    EXPECT_NEAR(glow(underRider), (dark + 1) / 2, 0.01f);
    RunSeconds(0.5f);
    EXPECT_EQ(glow(underRider), 1);
    EXPECT_EQ(glow(rendererAt({9, 11})), dark);

    Step(STEP_RIGHT, 11);
    // The slot of z = 10 comes round again at 10 + 24 = 34, with the same renderer, which must
    // have lost its glow.
    ASSERT_EQ(underRider->GetObject().Position().z, 34);
    EXPECT_EQ(glow(underRider), dark);
}

} // namespace
