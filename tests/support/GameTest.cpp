/*
 * Drives the whole game from a test by running frames until a condition holds. Launch, StartRide
 * and Crash each start a change, wait for its outcome and throw if it never comes, so they are
 * called in that order.
 */
#include "support/GameTest.h"

#include "engine/core/EnumName.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "game/flow/cGlobalData.h"
#include "game/progression/VantStore.h"
#include "game/progression/cVantStoreManager.h"
#include "game/ride/cPlayerController.h"
#include "scenes/GameScenes.h"
#include "ui/cUIManager.h"

using namespace engine;

namespace {

// An exception ends the whole test, where a failed assertion in a helper would only return from
// that helper.
void Require(bool happened, const char* what) {
    if (!happened)
        throw std::runtime_error(what);
}

} // namespace

void GameTest::Launch() {
    LaunchGame();
    // The manager is tested first because Game() dereferences it.
    Require(RunUntil([] { return Hub()->m_GameManager && Game().m_State != eState::LOADING; }),
            "the game never loaded");
    Settle();
}

void GameTest::LaunchSeasoned() {
    cGlobalData::SetAllTutorialsComplete(true);
    Prefs::SetInt(cGlobalData::PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE, cGlobalData::BOARDSTORE_TUTORIAL_DONE);
    Launch();
}

void GameTest::StartRide() {
    Game().StartState(eState::RUN_STARTING);
    Require(
        RunUntil([] { return Game().m_PlayerController->m_PlayerState == cPlayerController::ePlayerState::PLAYING; }),
        "the ride never began");
}

void GameTest::Crash() {
    Game().m_PlayerController->SetPlayerState(cPlayerController::ePlayerState::DEATH);
    Require(RunUntil([] { return IsShown(ePage::CONTINUE_SCREEN); }), "the continue page never opened");
    Settle();
}

bool GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each frame, so one that already holds costs none; the
    // default 20 seconds allow 1200 frames. It is asked again after the loop, so it should have no
    // side effects.
    for (int frames = RoundToInt(seconds / STEP); frames > 0 && !condition(); --frames)
        RunFrames();
    return condition();
}

void GameTest::Settle() {
    Require(RunUntil([] { return !Hub()->m_UIManager->IsTransitioning(); }), "a page never settled");
}

void GameTest::Press(eButton id) {
    for (const Ref<cButton>& button : Object::FindAll<cButton>())
        if (button->m_Button == id)
            return button->ButtonPressed();
    throw std::runtime_error("the button " + EnumName(id) + " is not shown");
}

bool GameTest::IsShown(ePage page) {
    return Hub()->m_UIManager->IsPageActive(page);
}

int GameTest::Gems() {
    return Hub()->m_StoreManager()->GetItemBalance(Vantor::Store::VantStore::GEMS_CURRENCY_ITEM_ID);
}

void GameTest::Give(const std::string& itemId, int amount) {
    Hub()->m_StoreManager()->GiveItemForFree(itemId, amount, "Test", false);
}
