/*
 * Checks that the hub takes its quality level from the prefs and finds a singleton on demand, and
 * that filling in the tutorial defaults keeps progress already stored.
 */
#include "game/flow/cMasterManager.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "framework/ui/cUIBackButtonManager.h"
#include "game/flow/cGlobalData.h"
#include "support/EngineTest.h"

using namespace engine;
using HubTest = EngineTest;

TEST_F(HubTest, StartsAtTheStoredQualityWithinItsRange) {
    struct Case {
        std::optional<int> stored;
        int quality, frameRate;
    };
    // The case with nothing stored must come first, because each start writes its level back. 7 is
    // cut to 2, and -3 is raised to 0, which runs at 30 frames.
    for (const Case& each : {Case{std::nullopt, 1, 60}, Case{7, 2, 60}, Case{-3, 0, 30}}) {
        if (each.stored)
            Prefs::SetInt(cGlobalData::PREF_KEY_QUALITY_LEVEL, *each.stored);
        Object::Create("Hub").Add<cMasterManager>();

        EXPECT_EQ(static_cast<int>(Hub()->GetQualityLevel()), each.quality);
        EXPECT_EQ(Prefs::GetInt("prefs_key_quality_level", -1), each.quality);
        EXPECT_EQ(Time::TargetFrameRate(), each.frameRate);
    }
}

TEST_F(HubTest, FindsASingletonThatComesLateOrIsReplaced) {
    Object::Create("Hub").Add<cMasterManager>();
    EXPECT_FALSE(Hub()->m_BackButtonManager());

    // The second round fails if the hub holds on to the manager destroyed in the first.
    for (int round = 0; round < 2; ++round) {
        auto& manager = Object::Create("BackKey").Add<Vantor::UI::cUIBackButtonManager>();
        EXPECT_EQ(Hub()->m_BackButtonManager().Get(), &manager);
        manager.GetObject().Destroy();
    }
}

TEST_F(HubTest, TutorialDefaultsLeaveProgressAlone) {
    Prefs::SetInt("prefs_key_premium_tutorial_complete", 3);
    cGlobalData::InitializeTutorialKeys();

    EXPECT_EQ(Prefs::GetInt("prefs_key_premium_tutorial_complete"), 3);
    // The fallback of 9 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("prefs_key_gate_tutorial_complete", 9), 0);
    EXPECT_EQ(Prefs::GetInt("prefs_key_premium_last_notification_index_12h"), -1);
}
