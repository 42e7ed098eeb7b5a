/*
 * Registers the main scene as one list of steps. Each is a function without arguments, so what
 * they share passes through the objects that earlier steps created. The order matters:
 * BuildJumpScene looks up the camera manager that BuildGameCamera adds, WireCourseScene needs the
 * rider, and the pages need the canvas of BuildInterface. PrepareEquippedRider relies on the store
 * that the loader scene creates.
 */
#include "engine/core/Scenes.h"
#include "scenes/CourseScene.h"
#include "scenes/EffectsScene.h"
#include "scenes/FlowScene.h"
#include "scenes/GameScenes.h"
#include "scenes/InterfaceScene.h"
#include "scenes/ProgressionScene.h"
#include "scenes/RideScene.h"
#include "scenes/ServicesScene.h"
#include "scenes/SocialScene.h"
#include "scenes/pages/RewardPages.h"
#include "scenes/pages/RunEndPages.h"

// A new step goes after those whose objects it looks up, and a page goes after BuildInterface.
void RegisterMainScene() {
    // clang-format off
    const std::vector<engine::Scenes::Step> steps{
        // Services
        BuildServices,
        BuildSocialScene,

        // Game flow
        BuildGameFlow,
        BuildGameCamera,
        BuildTitleScene,

        // The course and the ride
        BuildCourseScene,
        PrepareEquippedRider,
        BuildRideScene,
        WireCourseScene,
        ShapeRiderFlights,
        BuildJumpScene,
        BuildEffectsScene,

        // Progression
        BuildProgression,

        // The interface
        BuildInterface,
        BuildTitlePage,
        BuildRidePages,
        BuildRideHud,
        BuildJumpPages,
        BuildCourseTutorialPages,
        BuildSettingsPages,

        // Pages
        BuildServicePages,
        BuildDeviceOverlays,
        BuildGameServicesViews,
        BuildContinuePage,
        BuildResultsPage,
        BuildLockerPage,
        BuildFreeGiftPage,
        BuildTitleRewards,
        BuildWonCharacterPage,
        BuildCharacterSelectPage,
        BuildBoardStorePage,
        BuildGoalPopups,
        BuildPremiumPages,
        BuildTitleTutorialPages,
    };
    // clang-format on
    engine::Scenes::Register("MainScene", steps);
}
