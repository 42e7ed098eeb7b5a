/*
 * Plays the game by touches: each call of Play runs a frame, and off the slope it touches the page
 * every half second. UsePages reads the pressable buttons afresh and tries a board first, then the
 * usual buttons, then tapping about on a few pages; elsewhere it waits. m_nFramesOnPages paces the
 * touches and also tells when the game is stuck.
 */
#include "balance/Player.h"

#include "engine/core/Log.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cSnowboardUnlockManager.h"

#include <nlohmann/json.hpp>

using namespace engine;
using eState = cGameManager::eState;

namespace balance {
namespace {

/// 2030-01-01 12:00 UTC.
constexpr double CLOCK = 1893499200;
// 30 frames, half a second of game time.
constexpr int FRAMES_BETWEEN_TOUCHES = Player::FRAMES_PER_SECOND / 2;
// Counted in touches: 8 of 30 frames each, so one scroll in 240 frames.
constexpr int SCROLLS_EVERY = 8;
// Ten minutes of game time, 36000 frames, without a ride.
constexpr int PATIENCE = 600 * Player::FRAMES_PER_SECOND;

/// The first of these that can be pressed is pressed.
constexpr std::string_view USUAL_BUTTONS[] = {
    "ACCEPT_PRIVACY",       "RATE_ME_SCREEN_LATER",  "ALLOW_NOTIFICATIONS_LATER",
    "FREE_GEMS_LEAVE",      "SHARE_CHARACTER_LEAVE", "LIMITED_CHARACTER_POPUP_TRIAL",
    "PREMIUM_CLAIM_GEMS",   "PREMIUM_RETURN",        "PREMIUM_CHARACTER_INFO_LEAVE",
    "LOCKER_SCREEN_LEAVE",  "FREE_GIFT_LEAVE",       "CONTINUE_SCREEN_RETRY_TUTORIAL",
    "CONTINUE_SCREEN_EXIT", "GAME_RESULT_CONTINUE",  "BOARD_STORE_BACK",
    "FREE_GIFT_ENTER",      "TITLE_SCREEN_PLAY",     "LIMITED_CHARACTER_POPUP_LEAVE",
};

} // namespace

// Members are built in the order of their declaration, so the folder exists before the engine is
// given its path, and it is removed after the engine has gone.
Player::Player(std::uint64_t seed)
    : m_Seed(seed),
      m_Engine({.dataFolder = m_Folder.Path(), .seed = seed, .clock = CLOCK, .echoLogFrom = Log::Level::FAULT}) {}

void Player::SetAutopilot(std::string_view mode) {
    m_Driver.Execute(fmt::format("autopilot {}", mode));
}

void Player::Play() {
    m_Driver.RunFrame();
    if (Log::FaultCount() > 0 || m_nFramesOnPages > PATIENCE)
        throw std::runtime_error(fmt::format("seed {} cannot go on: {}", m_Seed, drive::ReadStatus().dump()));

    const bool riding = drive::HasGameLoaded() && Hub()->m_GameManager->m_State == eState::PLAYING;
    // Starting from 0 at the end of a ride, the first touch comes on the 30th frame, not at once.
    m_nFramesOnPages = riding ? 0 : m_nFramesOnPages + 1;
    if (!riding && drive::HasGameLoaded() && m_nFramesOnPages % FRAMES_BETWEEN_TOUCHES == 0)
        UsePages();
}

void Player::UsePages() {
    m_Buttons = drive::PressableButtons();
    const cGameManager& game = *Hub()->m_GameManager;
    // The first of these that answers true ends the touch, so at most one of them acts on the
    // buttons just read.
    if (game.IsTransitioning() || GoForBoard() || PressUsualButton())
        return;
    switch (game.m_State) {
    case eState::TUTORIAL_TITLESCREEN_BOARDSTORE:
    case eState::TUTORIAL_TITLESCREEN_PREMIUM:
    case eState::BOARD_STORE:
    case eState::FREE_GIFT_DISPLAY:
    case eState::LOCKER_SCREEN_DISPLAY_TITLE_SCREEN:
    case eState::LOCKER_SCREEN_DISPLAY_MID_GAME:
        return FeelAround();
    default:
        return;
    }
}

bool Player::Press(std::string_view prefix) {
    // Looks only in the list UsePages has read. A prefix such as "CLAIM_" matches whichever such
    // button comes first.
    const auto button =
        std::ranges::find_if(m_Buttons, [&](const auto& button) { return button.name.starts_with(prefix); });
    if (button != m_Buttons.end())
        m_Driver.Execute("press " + button->name);
    return button != m_Buttons.end();
}

bool Player::GoForBoard() {
    if (Hub()->m_SnowboardUnlockManager->ChooseTierForBoardStoreTutorial() == cSnowboardUnlockManager::eTier::NOT_SET)
        return false;
    const eState state = Hub()->m_GameManager->m_State;
    // Outside the store, only the title menu leads there. On other pages false lets the usual
    // buttons move the game on.
    if (state != eState::BOARD_STORE)
        return state == eState::TITLE_SCREEN_MENU && Press("TITLE_SCREEN_BOARD");
    // The store opens at its top, and the tiers below may be out of sight.
    if (!Press("CLAIM_") && m_nFramesOnPages % (SCROLLS_EVERY * FRAMES_BETWEEN_TOUCHES) == 0)
        m_Driver.Execute("drag 0.5 0.7 0.5 0.5");
    // True even if nothing was pressed. Otherwise the usual buttons would press BOARD_STORE_BACK
    // while a board is still to be claimed.
    return true;
}

bool Player::PressUsualButton() {
    // Without enough gems the purchase button is not tried, and the usual buttons follow in the
    // order of their table.
    const bool canBuy = drive::ReadField("gems") >= Hub()->m_TweakablesManager->m_PremiumCharacterGemCost;
    return (canBuy && Press("PREMIUM_PURCHASE")) ||
           std::ranges::any_of(USUAL_BUTTONS, [this](std::string_view name) { return Press(name); });
}

// A tutorial leaves one button to press. A gift or a television is found by tapping about.
void Player::FeelAround() {
    if (m_Buttons.size() == 1 && Hub()->m_GameManager->m_State != eState::FREE_GIFT_DISPLAY) {
        Press(m_Buttons.front().name);
        return;
    }
    // Drawn in a statement of its own: the order in which arguments are evaluated is not fixed,
    // and the same seed must give the same taps.
    const float x = m_Dice.Range(0.2f, 0.8f);
    m_Driver.Execute(fmt::format("tap {} {}", x, m_Dice.Range(0.2f, 0.65f)));
}

} // namespace balance
