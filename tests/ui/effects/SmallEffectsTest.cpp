/*
 * Covers small visual components one at a time: a blinking text, a gyroscope tilt, material clocks
 * and themed confetti. Each test builds its own object, sets the state that the component reads,
 * such as the time scale, the gyroscope service or the last awarded character, and then checks
 * what the component leaves on the object or in the log.
 */
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Text.h"
#include "game/progression/cCharacterManager.h"
#include "support/GameTest.h"
#include "ui/effects/cAcceleroMeterRotation.h"
#include "ui/effects/cMaterialTimeProperty.h"
#include "ui/effects/cSharedMaterialTimeProperty.h"
#include "ui/effects/cUiBlink.h"
#include "ui/effects/cUiConfetti.h"

using namespace engine;

namespace {

using SmallEffectsTest = GameTest;

// The object turns itself, and the item to turn is assigned inside BuildTogether, along with
// adding the component. The gyroscope's state at the time of the call decides whether the tilt
// starts, so tests change the service first.
cAcceleroMeterRotation& MakeTilt() {
    Object& object = Object::Create("Tilt");
    BuildTogether([&] { object.Add<cAcceleroMeterRotation>().m_TransformItem = object; });
    return *object.Get<cAcceleroMeterRotation>();
}

TEST_F(SmallEffectsTest, ATextBlinksWhileTheGameIsFrozen) {
    Object& object = Object::Create("Blink");
    const Text& text = object.Add<Text>();
    object.Add<cUiBlink>();
    Time::SetScale(0);
    // The waits add up to 0.9, 1.1, 1.3 and 1.5 seconds, so the text goes out between 0.9 and 1.1
    // and returns between 1.3 and 1.5, although scaled time stands still.
    for (const auto& [seconds, shown] : {std::pair(0.9f, true), {0.2f, false}, {0.2f, false}, {0.2f, true}}) {
        RunSeconds(seconds);
        EXPECT_EQ(text.IsEnabled(), shown);
    }
}

TEST_F(SmallEffectsTest, TheTiltIsLimitedAndNeedsAWorkingGyroscope) {
    auto& gyroscope = Service::Get<Gyroscope>();
    // Over forty frames a y rate of -0.1 adds up to 4, while x at -1 would come to 40 and is held
    // at 25. The z rate is ignored.
    gyroscope.m_Rate = {-1, -0.1f, 5};
    const cAcceleroMeterRotation& tilt = MakeTilt();
    RunFrames(40);
    EXPECT_LT(glm::distance(tilt.GetObject().LocalEuler(), Vec3(25, 4, 0)), 0.01f);

    gyroscope.m_Working = false;
    const cAcceleroMeterRotation& broken = MakeTilt();
    RunFrames();
    EXPECT_FALSE(broken.IsEnabled());
    EXPECT_TRUE(Logged("Could not enable the Gyro!"));

    gyroscope.m_Fitted = false;
    // Without a gyroscope the component is off as soon as it is built, with no frame run.
    EXPECT_FALSE(MakeTilt().IsEnabled());
    EXPECT_TRUE(Logged("'m_Gyro' was not initalized!"));
}

TEST_F(SmallEffectsTest, MaterialClocksWrapAndAnOwnOneLeavesTheSharedMaterialAlone) {
    // A clone keeps the clock values off the default material, which other objects may use.
    const MaterialPtr shared = Material::Default()->Clone();
    Object& object = Object::Create("Shiny");
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetMaterial(shared);
    auto& own = object.Add<cMaterialTimeProperty>();
    own.m_Renderer = renderer;
    own.m_CurrentTime = 0.9f;
    auto& common = object.Add<cSharedMaterialTimeProperty>();
    common.m_SharedMaterials = {{.m_SharedMaterial = shared, .m_TimeMultiplier = 2}};
    common.m_UseGlobalValue = true;

    RunFrames(1, 0.3f);
    // Three clocks advance by the same 0.3 seconds: the own one goes from 0.9 to 1.2 and wraps to
    // 0.2, the shared one doubles it to 0.6, and the global one takes it as it is. Different
    // values on the renderer and on the shared material show that the renderer now has its own
    // copy.
    EXPECT_NEAR(renderer.SharedMaterial()->GetFloat("_MaterialTime"), 0.2f, 1e-5f);
    EXPECT_NEAR(shared->GetFloat("_MaterialTime"), 0.6f, 1e-5f);
    EXPECT_NEAR(Material::Globals().GetFloat("_MaterialTime"), 0.3f, 1e-5f);
}

TEST_F(SmallEffectsTest, ConfettiFollowsTheLastAwardedCharactersTheme) {
    LaunchSeasoned();
    Object& object = Object::Create("Confetti");
    auto& confetti = object.Add<cUiConfetti>();
    EXPECT_TRUE(Logged("Please assign the 'confetti' effects!"));
    for (const auto theme : {eEnvironmentThemes::TOY, eEnvironmentThemes::SNOW, eEnvironmentThemes::CGI})
        confetti.m_EffectHolders.push_back({theme, object.AddChild("Holder")});
    // One digit per holder in the order toy, snow, CGI, so "010" means that snow alone is showing.
    const auto shown = [&] {
        std::string flags;
        for (const Object* holder : object.Children())
            flags += holder->IsActiveSelf() ? '1' : '0';
        return flags;
    };

    confetti.Play();
    EXPECT_EQ(shown(), "010");
    Hub()->m_CharacterManager->GiveCharacterForFree(cCharacterManager::TRIAL_CHARACTER_ID, "Test");
    confetti.Play();
    EXPECT_EQ(shown(), "001");
    confetti.Stop();
    EXPECT_EQ(shown(), "000");

    // The CGI entry is gone but its object is still a child, so there are still three digits. With
    // no holder for the theme, enabling the effect falls back to the first one.
    confetti.m_EffectHolders.pop_back();
    confetti.SetEnabled(true);
    EXPECT_EQ(shown(), "100");
}

} // namespace
