/*
 * Decides before each frame what the autopilot's finger does. A card or result on screen comes
 * first, then the super jump if one is running, and otherwise the ride. All three share one
 * finger, which has to be free before the next touch.
 */
#include "Autopilot.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cJumpManager.h"
#include "ui/cUIManager.h"

using namespace engine;
using ePage = cPage::ePage;

namespace {

/// Long enough for a script to see the card, and for the card to take input.
constexpr float READING_TIME = 0.6f;

constexpr ePage CARDS[] = {
    ePage::TUTORIAL_MOUNTAIN_INTRO, ePage::TUTORIAL_MOUNTAIN_POINTS,
    ePage::TUTORIAL_MOUNTAIN_GATE,  ePage::TUTORIAL_MOUNTAIN_PLAYER_UNLOCK,
    ePage::TUTORIAL_JUMP_RAMP,      ePage::TUTORIAL_JUMP_TRICK,
    ePage::TUTORIAL_JUMP_LAND,      ePage::GAME_STAGE_RESULT,
};

// If several are active, the first in the order of `CARDS` wins.
Ref<cPage> CardOnScreen() {
    for (const ePage id : CARDS)
        if (const Ref<cPage> page = Hub()->m_UIManager->TryGetPage(id); page && page->IsPageActive())
            return page;
    return nullptr;
}

} // namespace

bool Autopilot::SetMode(std::string_view mode) {
    const std::optional<AutopilotSkill> skill = AutopilotSkill::Named(mode);
    // An unknown name leaves the present mode as it was. "off" gets past this with no skill, which
    // is what switches the autopilot off.
    if (!skill && mode != "off")
        return false;
    m_Skill = skill;
    return true;
}

void Autopilot::BeforeFrame(float step) {
    // Comes before the early returns, so that the finger becomes free again even while the
    // autopilot is off or the game is not there.
    m_Finger.Tick();
    if (!m_Skill || !Hub() || !Hub()->m_GameManager || !Hub()->m_UIManager)
        return;
    if (ClearCards(step) || Time::Scale() == 0)
        return;

    // Game time and not real time: at a scale of 0.5, a step of 0.02 s counts as 0.01 s. A long
    // frame is cut to the longest delta before it is scaled.
    const float gameStep = std::min(step, Time::MaxDelta()) * Time::Scale();
    if (const cJumpManager& jump = *Hub()->m_JumpManager; jump.IsRunning())
        m_Jump.Play(jump, *m_Skill, m_Finger, gameStep);
    else
        m_Ride.Steer(*m_Skill, m_Finger, gameStep);
}

bool Autopilot::ClearCards(float step) {
    const Ref<cPage> card = CardOnScreen();
    // A card that is still moving in or out does not hold up the steering, and the reading time
    // starts again from 0.
    if (!card || card->IsInTransition()) {
        m_ReadingTime = 0;
        return false;
    }
    m_ReadingTime += step;
    if (m_ReadingTime < READING_TIME || !m_Finger.IsFree())
        return true;

    m_ReadingTime = 0;
    // The last live control is pressed if there is one; a card without controls takes a touch on
    // free space, or a swipe where it teaches tricks.
    if (const auto buttons = EventSystem::LiveControls(); !buttons.empty())
        m_Finger.Tap(buttons.back().centre);
    else if (card->m_Page == ePage::TUTORIAL_JUMP_TRICK)
        m_Finger.Swipe();
    else
        m_Finger.Tap();
    return true;
}
