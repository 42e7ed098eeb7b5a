#include "game/ride/cJumpManager.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cInputManager.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cScoreManager.h"
#include "game/ride/cSuperJumpUiReferences.h"
#include "platform/localisation/Localisation.h"
#include "ui/cScalableUiObject.h"
#include "ui/cUIManager.h"
#include "ui/effects/cUiConfetti.h"
#include "ui/hud/cInGameItemCollect.h"

using namespace engine;
using platform::Localisation;
using eText = cTextUpdater::eText;
using ePage = cPage::ePage;

namespace {

constexpr int CHEER_COUNT = 6;
constexpr int BOO_COUNT = 4;

void FillOnce(cShuffleBag<std::string>& bag, std::string_view termPrefix, int count) {
    for (int number = bag.GetNumberOfElements() + 1; number <= count; ++number)
        bag.Add(Localisation::Get(fmt::format("{}{}", termPrefix, number)));
}

/// A swipe on the very diagonal counts as level.
cJumpManager::eSwipeDirection DirectionOf(Vec2 stroke) {
    using enum cJumpManager::eSwipeDirection;
    if (std::abs(stroke.x) < std::abs(stroke.y))
        return stroke.y > 0 ? UP : DOWN;
    return stroke.x > 0 ? RIGHT : LEFT;
}

} // namespace

bool cJumpManager::IsInputTapDown() const {
    return m_nInputDisabledTimer < 0 && !Hub()->m_GameManager->IsInCountdownState() &&
           Hub()->m_InputManager->m_bPressed;
}

// In every step, because a finger that is lifted in the air may have been down since the ramp.
void cJumpManager::TrackSwipeStart() {
    const std::optional<Touch>& touch = Input::GetTouch();
    if (touch && (touch->phase == TouchPhase::BEGAN || !m_bTouchSeen))
        m_TrickSwipeStart = m_TrickSwipeEnd = touch->position;
    m_bTouchSeen = touch.has_value();
}

cJumpManager::eSwipeDirection cJumpManager::IsValidTrickSwipeInput() {
    const std::optional<Touch>& touch = Input::GetTouch();
    if (!touch || touch->phase != TouchPhase::ENDED || Hub()->m_GameManager->IsInCountdownState())
        return eSwipeDirection::UNSET;
    m_TrickSwipeEnd = touch->position;
    const Vec2 stroke = m_TrickSwipeEnd - m_TrickSwipeStart;
    const bool counts = glm::length(stroke) >= m_fMinimumSwipeDistanceToTrick && m_nInputDisabledTimer < 0;
    return counts ? DirectionOf(stroke) : eSwipeDirection::UNSET;
}

void cJumpManager::LoadTexts() {
    m_GoodJumpMessage = Localisation::Get("UI/InGame/JumpFeedback_GoodJump");
    m_BetterJumpMessage = Localisation::Get("UI/InGame/JumpFeedback_BetterJump");
    m_BestJumpMessage = Localisation::Get("UI/InGame/JumpFeedback_BestJump");
    FillOnce(m_JumpFeedback_Cheers, "UI/InGame/JumpFeedback_Cheer_", CHEER_COUNT);
    FillOnce(m_JumpFeedback_Boos, "UI/InGame/JumpFeedback_Boo_", BOO_COUNT);
}

std::string cJumpManager::GetPositiveCheer() {
    return m_JumpFeedback_Cheers.GetNext();
}

std::string cJumpManager::GetNegativeCheer() {
    return m_JumpFeedback_Boos.GetNext();
}

void cJumpManager::ClearFeedback() {
    const cSuperJumpUiReferences& widgets = *m_UiReferences;
    Hub()->m_UIManager->UpdateText(eText::INGAME_SUPER_JUMP_RATING, "");
    widgets.m_CheerTextScaler->GetObject().SetActive(false);
    Hub()->m_UIManager->UpdateText(eText::INGAME_SUPER_JUMP_SCORE, "");
    widgets.m_ScoreTextScaler->GetObject().SetActive(false);
    widgets.m_SwipeArrowTransform->SetActive(false);
    widgets.m_SwipeImage->GetObject().SetActive(false);
    ShowReminderText(false);
    widgets.m_Confetti->Stop();
}

void cJumpManager::PutAwaySwipeHint() {
    if (cScalableUiObject& hint = *m_UiReferences->m_SwipeImage; hint.GetObject().IsActiveSelf())
        hint.ScaleDown();
}

// A card gives time back only once it has gone, and the ride goes on from the touch.
void cJumpManager::PutAwayTutorialCard() {
    cUIManager& ui = *Hub()->m_UIManager;
    bool held = false;
    for (const ePage id : {ePage::TUTORIAL_JUMP_RAMP, ePage::TUTORIAL_JUMP_TRICK, ePage::TUTORIAL_JUMP_LAND})
        if (const Ref<cPage> card = ui.TryGetPage(id); card && card->IsPageActive() && !card->IsTransitioningOut()) {
            ui.HidePage(id);
            held = true;
        }
    if (!held)
        return;
    ui.ShowPage(ePage::GAME_TEXT);
    ui.ShowPage(ePage::SUPER_JUMP);
    Time::SetScale(1);
}

void cJumpManager::SetPopupText(const std::string& text, int score) {
    if (!text.empty()) {
        Hub()->m_UIManager->UpdateText(eText::INGAME_SUPER_JUMP_RATING, text);
        m_UiReferences->m_CheerTextScaler->ScaleUp();
    }
    if (score <= 0)
        return;

    const int points = ToInt(static_cast<double>(score) * Hub()->m_GameManager->m_RunData->m_nScoreMultiplier);
    Hub()->m_UIManager->UpdateText(eText::INGAME_SUPER_JUMP_SCORE,
                                   m_SpeedString.Clear().Append("+").Append(points).ToString());
    if (m_fScoreDelay > 0)
        m_fScoreDelayTimer = m_fScoreDelay;
    else
        m_UiReferences->m_ScoreTextScaler->ScaleUp();
    Hub()->m_ScoreManager->AddScoreSilent(points);
}

void cJumpManager::UpdateScoreDelay() {
    if (m_fScoreDelayTimer <= 0)
        return;
    m_fScoreDelayTimer -= Time::Delta();
    if (m_fScoreDelayTimer <= 0)
        m_UiReferences->m_ScoreTextScaler->ScaleUp();
}

void cJumpManager::ShowReminderText(bool active, const std::string& message) {
    m_UiReferences->m_FailReminder->SetActive(active);
    Hub()->m_UIManager->UpdateText(eText::IN_GAME_SUPER_JUMP_FAIL_REMINDER, message);
}

void cJumpManager::CollectTape() {
    m_ItemCollection->CollectTape();
}
