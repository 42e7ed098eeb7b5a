/*
 * Each frame OnUpdate asks whether the page may go on, then whether its trigger happened, and
 * Continue picks the step that belongs to the page. TakeKey brings a key press to the same
 * Continue under the same conditions. Both paths share the delay timer, which OnEnable restarts
 * and InputTriggered alone counts down.
 */
#include "ui/cTapToPlay.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cInputManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/cVideoAdsManager.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cPlayerController.h"
#include "ui/cUIManager.h"
#include "ui/screens/cBoardStoreTutorial.h"

using namespace engine;
using enum cPage::ePage;

namespace {

/// The top and bottom sixteenths of the screen belong to the device's own gestures.
constexpr int EDGE_FRACTION = 16;

// With all tapes collected the next state starts at once; otherwise it is started through the ads
// step, under the name "StageComplete".
void LeaveStageResult() {
    Haptics::Play(Haptics::Pulse::WARNING);
    Hub()->m_UIManager->HidePage(GAME_STAGE_RESULT);
    cGameManager& game = *Hub()->m_GameManager;
    if (game.HasCollectedAllTapes())
        game.StartState(cGameManager::eState::LEVEL_COMPLETE_CONTINUE);
    else
        game.StartStateAfterAds("StageComplete", cGameManager::eState::LEVEL_COMPLETE_CONTINUE);
}

// Input counts only while the tutorial explains; in any other state it changes nothing.
void FinishBoardStoreTutorial() {
    cBoardStoreTutorial& tutorial = *Hub()->m_SnowboardUnlockManager->m_BoardStoreTutorialScreen;
    if (tutorial.m_State == cBoardStoreTutorial::EXPLAIN)
        tutorial.StartState(cBoardStoreTutorial::FINISH);
}

} // namespace

void cTapToPlay::OnEnable() {
    if (m_bPauseOnEnable)
        Time::SetScale(0);
    if (const Ref<cPage> hud = Hub()->m_UIManager->TryGetPage(GAME_TEXT); hud && m_bHideInGameScreenOnEnable)
        hud->Hide();
    m_fDelayTimer = m_fInputDelayTime;
    if (Hub()->m_JumpManager)
        Hub()->m_JumpManager->SetInputDelay(m_fInputDelayTime);
}

/// Gives back only the time that this page stopped: the title's page goes while a countdown may hold the ride.
void cTapToPlay::OnDisable() {
    if (m_bPauseOnEnable)
        Time::SetScale(1);
}

void cTapToPlay::OnUpdate() {
    // The order matters: InputTriggered is not called while the page may not continue, so the
    // input delay stands still during transitions, busy ads or a second page.
    if (CanContinue() && InputTriggered())
        Continue();
}

void cTapToPlay::TakeKey() {
    // Reads the timer without counting it down, so a key press does not shorten the delay.
    if (IsRunning() && m_fDelayTimer <= 0 && CanContinue())
        Continue();
}

bool cTapToPlay::CanContinue() const {
    const cUIManager& ui = *Hub()->m_UIManager;
    // These two pages may go on while other pages are active. For the rest an active count of 2 is
    // enough to hold them back.
    const bool sharesTheScreen = m_Page == GAME_STAGE_RESULT || m_Page == TUTORIAL_JUMP_LAND;
    return (sharesTheScreen || ui.GetActivePageCount() <= 1) && !ui.IsTransitioning() &&
           !Hub()->m_VideoAdsManager->IsBusy();
}

void cTapToPlay::Continue() const {
    switch (m_Page) {
    case TITLE_SCREEN:
        // A touch on the title gives only the haptic pulse here; no page is hidden and no state
        // started.
        return Haptics::Play(Haptics::Pulse::WARNING);
    case GAME_STAGE_RESULT:
        return LeaveStageResult();
    case BOARD_STORE_SCREEN:
        return FinishBoardStoreTutorial();
    case TUTORIAL_MOUNTAIN_INTRO:
        // The player is unlocked and turned before ResumeRide lets time run again.
        Hub()->m_GameManager->m_PlayerController->m_bLockUpdate = false;
        Hub()->m_GameManager->m_PlayerController->TurnPlayer();
        return ResumeRide();
    case TUTORIAL_MOUNTAIN_GATE:
    case TUTORIAL_MOUNTAIN_POINTS:
        return ResumeRide();
    default:
        return;
    }
}

void cTapToPlay::ResumeRide() const {
    Hub()->m_UIManager->HidePage(m_Page);
    Hub()->m_UIManager->ShowPage(GAME_TEXT);
    Time::SetScale(1);
}

bool cTapToPlay::InputTriggered() {
    if (m_fDelayTimer > 0)
        m_fDelayTimer -= Time::UnscaledDelta();
    // Tested again after the countdown, so input already counts in the frame that uses up the
    // delay: 0.01 s left and a frame of 0.02 s give -0.01, and the trigger is read. Unscaled time
    // is needed because the page may have set the time scale to 0.
    if (m_fDelayTimer > 0)
        return false;

    const cInputManager& input = *Hub()->m_InputManager;
    Vec2 start, end;
    switch (m_Trigger) {
    case eContinueTrigger::TAP_TO_PLAY:
        return input.IsPressed(end) && TappedToPlay(end);
    case eContinueTrigger::TOUCH:
        return input.m_bPressed;
    case eContinueTrigger::TAP:
        return input.IsTap();
    case eContinueTrigger::SWIPE:
        return input.GetSwipe(start, end);
    case eContinueTrigger::NONE:
        return false;
    }
    Log::Warning("[cTapToPlay] Invalid input trigger value: {}", EnumName(m_Trigger));
    return false;
}

bool cTapToPlay::TappedToPlay(Vec2 inputPos) {
    if (Hub()->m_UIManager->IsPageActive(PRIVACY_SCREEN))
        return false;
    // The button list is collected once and kept. While the page cannot be found the lookup is
    // repeated on each call, and every point counts as free, edges included.
    if (!m_Buttons && !CollectButtons())
        return true;
    // Since the list is kept, each button's presence and activity are checked at every tap; a
    // hidden button does not block the space under it.
    for (const Ref<RectTransform>& button : *m_Buttons)
        if (button && button->GetObject().IsActive() && button->ContainsScreenPoint(inputPos))
            return false;

    // On a screen 1920 high the edge is 120, so y from 120 up to but not including 1800 counts.
    const int edge = Screen::Height() / EDGE_FRACTION;
    return inputPos.y >= static_cast<float>(edge) && inputPos.y < static_cast<float>(Screen::Height() - edge);
}

bool cTapToPlay::CollectButtons() {
    const Ref<cPage> page = Hub()->m_UIManager->TryGetPage(m_Page);
    if (!page) {
        Log::Error("Page not found -> {}", EnumName(m_Page));
        return false;
    }
    page->GetButtonsRectTransforms(m_Buttons.emplace());
    if (m_Buttons->empty())
        Log::Warning("No buttons found in cTapToPlay on page {}", EnumName(m_Page));
    return !m_Buttons->empty();
}
