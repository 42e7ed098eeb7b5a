// The one place that says which components go before which. Any type not named here comes between the first and
// the last ones.
#include "engine/core/ExecutionOrder.h"
#include "engine/ui/EventSystem.h"
#include "framework/ads/AdFrameworkManager.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "framework/app/VantApp.h"
#include "framework/notifications/cUserNotificationManager.h"
#include "framework/privacy/cPrivacyHelper.h"
#include "framework/ratings/cRateMeManager.h"
#include "framework/remotedata/VQMessageManager.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "framework/savedata/cSaveDataManager.h"
#include "framework/social/cGoogleServicesManager.h"
#include "framework/social/cSocialPlayerManager.h"
#include "framework/ui/cUIBackButtonManager.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cDifficultyManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGameStartManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cFreeGemsManager.h"
#include "game/progression/cFreeGiftManager.h"
#include "game/progression/cPremiumPickupManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cPlayerController.h"
#include "scenes/GameScenes.h"
#include "ui/cPage.h"
#include "ui/cScreenShotHelper.h"
#include "ui/cUIManager.h"
#include "ui/widgets/cUI_3D_ObjectsPool.h"

using namespace Vantor;
using Order = engine::ExecutionOrder;

namespace {

void OrderCreation() {
    Order::First<cMasterManager,
                 // The privacy helper asks the app for the time zone.
                 VantApp, cPrivacyHelper,
                 // The UI manager widens the view that the camera manager has set up, for a tall screen.
                 cCameraManager,
                 // The game manager reads the one and gives the first gems to the other's counters.
                 cTweakablesManager, cUIManager, cGameManager,
                 // Screens and widgets register with these.
                 cCharacterManager, cSnowboardUnlockManager, cFreeGiftManager, cPremiumPickupManager,
                 cUI_3D_ObjectsPool,
                 // Widgets hide themselves at their creation when there are no game services.
                 VQSocial::cSocialPlayerManager, VQSocial::cGoogleServicesManager>(Order::Stage::CREATE);

    // A page gathers what is on it, and then hides.
    Order::Last<cPage>(Order::Stage::CREATE);
}

void OrderStart() {
    Order::First<
        // The framework starts before those who listen to it.
        Store::cVantStoreManager, SaveData::cSaveDataManager, RemoteData::cRemoteDataManager, cAnalyticsManager,
        AdFrameworkManager, cRateMeManager, cUserNotificationManager, VQMessageManager, VQSocial::cSocialPlayerManager,
        cUIManager,
        // The equipped character decides the course's theme.
        cCharacterManager,
        // The difficulty hears of remote values first, so that the course finds them when it is told to re-read.
        cDifficultyManager, cTweakablesManager, cMountainManager, cPlayerController, cPremiumPickupManager,
        cFreeGiftManager, cSnowboardUnlockManager, cFreeGemsManager,
        // These two are built from the course's tiles.
        cGameStartManager, cJumpManager, cAudioManager>(Order::Stage::START);

    // Entering the title calls on all of the above.
    Order::Last<cGameManager>(Order::Stage::START);
}

void OrderUpdate() {
    Order::First<
        // A press changes the state before anything acts on that state.
        engine::EventSystem, UI::cUIBackButtonManager, cGameManager,
        // A row is built before the rider steps on, and the camera settles before the weather that it carries.
        cMountainManager, cPlayerController, cJumpManager, cCameraManager>(Order::Stage::UPDATE);

    Order::Last<cScreenShotHelper>(Order::Stage::UPDATE);
}

} // namespace

void SetComponentOrder() {
    OrderCreation();
    OrderStart();
    OrderUpdate();
}
