/*
 * Runs the gift page as a state machine that OnUpdate advances. A press or TakeKey opens the box,
 * AnimationCompleted moves on to the prize, and the prize is given, described, animated and
 * finished in successive states. After that the page waits for a button. A rewarded advert
 * re-enters at the animation state, so a doubled gift passes through FinishPrize again but not
 * through DisplayPrize. The item and amount settled in OpenGift serve the later steps.
 */
#include "ui/screens/cFreeGiftScreen.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cGameStartManager.h"
#include "game/flow/cInputManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cFreeGiftManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/cVantStoreManager.h"
#include "platform/formats/Texts.h"
#include "platform/localisation/Localisation.h"
#include "ui/cGemsDisplay.h"
#include "ui/cTapesDisplay.h"
#include "ui/cUIManager.h"
#include "ui/widgets/cFreeGiftRewardAnimation.h"

using namespace engine;
using platform::Localisation;
using Vantor::Store::VantStore;

namespace {

// Only amounts above 1 take the plural. The currency's name is put in after translation, so each
// language can place it freely in its sentence.
std::string DescribePrize(bool isTapes, int amount) {
    const bool several = amount > 1;
    const char* gems = several ? "UI/Currency/Gems" : "UI/Currency/Gem";
    const char* tapes = several ? "UI/Currency/Tapes" : "UI/Currency/Tape";
    const char* sentence = several ? "UI/FreeGiftScreen/RewardKeys" : "UI/FreeGiftScreen/RewardKey";
    return platform::ReplaceAll(Localisation::Get(sentence, amount), "[currency]",
                                Localisation::Get(isTapes ? tapes : gems));
}

} // namespace

void cFreeGiftScreen::OnCreate() {
    Hub()->m_FreeGiftManager->m_FreeGiftScreen = this;
    // Holds the gem counter back until FinishPrize refreshes it without delay.
    m_GemDisplay->SetDelayedForAnimation(true);
}

void cFreeGiftScreen::OnEnable() {
    if (m_Animator)
        m_Animator->SetEnabled(true);
    if (m_TapToOpen)
        m_TapToOpen->SetActive(true);
    for (const auto& button : {m_NextButtonRight, m_NextButtonCentre, m_DoubleButton})
        button->SetActive(false);
    SetRewardText("");
    m_bDoubleReward = false;
    m_StoreItemIDToGive.clear();
    m_NumItemsToGive = 0;
    // Until this runs out neither a press nor TakeKey opens the box.
    m_InputTimer = m_InputDelay;
    m_State = eState::WAIT_TO_OPEN_GIFT;
}

void cFreeGiftScreen::OnUpdate() {
    switch (m_State) {
    case eState::WAIT_TO_OPEN_GIFT:
        // Stopping at exactly 0 matters, since the check below and TakeKey compare with equality.
        m_InputTimer = std::max(0.0f, m_InputTimer - Time::Delta());
        if (m_InputTimer == 0 && Hub()->m_InputManager->m_bPressed)
            OpenGift();
        break;
    case eState::GET_PRIZE:
        GivePrize("Free gift prize");
        // Moving on at once keeps the prize from being given again on the next update.
        m_State = eState::DISPLAY_PRIZE;
        break;
    case eState::DISPLAY_PRIZE:
        DisplayPrize();
        break;
    case eState::PRIZE_ANIMIATE:
        if (!Burst().IsPlaying())
            m_State = eState::PRIZE_DISPLAYED;
        break;
    case eState::PRIZE_DISPLAYED:
        FinishPrize();
        break;
    default:
        // Waiting for the box's clip, or for a button.
        break;
    }
}

void cFreeGiftScreen::TakeKey() {
    if (m_State == eState::WAIT_TO_OPEN_GIFT && m_InputTimer == 0)
        OpenGift();
}

void cFreeGiftScreen::OpenGift() {
    if (m_Animator)
        m_Animator->SetTrigger("OpenBox");
    if (m_TapToOpen)
        m_TapToOpen->SetActive(false);
    Hub()->m_GameStartManager->DisableFreeGiftBox();

    // Fills in the item and the amount that the following states use.
    Hub()->m_FreeGiftManager->GetAndAwardFreeGift(m_StoreItemIDToGive, m_NumItemsToGive, false);
    m_bRewardIsTapes = m_StoreItemIDToGive == VantStore::TAPES_CURRENCY_ITEM_ID;
    // Tapes are capped to the empty slots: a gift of 5 with 3 slots free becomes 3, in the burst
    // and in the text alike.
    if (m_bRewardIsTapes)
        m_NumItemsToGive = std::min(m_NumItemsToGive, m_TapeDisplay->IconInactiveCount());
    cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::BUTTON_PRESS);
    // Leaving the waiting state makes further presses and keys do nothing.
    m_State = eState::OPEN_GIFT;
}

void cFreeGiftScreen::AnimationCompleted() {
    m_State = eState::GET_PRIZE;
    cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::FREE_GIFT_OPEN);
}

void cFreeGiftScreen::GivePrize(const char* reason) {
    // Tapes are given by the burst, as they land in their slots.
    if (!m_bRewardIsTapes)
        Hub()->m_StoreManager()->GiveItemForFree(VantStore::GEMS_CURRENCY, m_NumItemsToGive, reason, false);
    Burst().Play(m_NumItemsToGive);
}

void cFreeGiftScreen::DisplayPrize() {
    SetRewardText(DescribePrize(m_bRewardIsTapes, m_NumItemsToGive));
    // A doubled gift skips this state, so it still counts as one.
    Hub()->m_SnowboardUnlockManager->TryIncreaseTrackedStat(cSnowboardUnlockManager::eStats::GOLD_2_FREE_GIFTS, 1);
    m_State = eState::PRIZE_ANIMIATE;
}

void cFreeGiftScreen::FinishPrize() {
    // A doubled gift comes this way a second time.
    if (!m_bDoubleReward) {
        Hub()->m_FreeGiftManager->MarkGiftAsCollected();
        ShowButtons();
    }
    m_TapeDisplay->SetNoEffect(false);
    if (!m_bRewardIsTapes)
        m_GemDisplay->RefreshWithoutDelay();
    m_State = eState::WAIT_FOR_PLAYER_TO_EXIT_SCREEN;
}

void cFreeGiftScreen::ShowButtons() const {
    if (!m_ButtonsAnimator)
        return;
    m_NextButtonCentre->SetActive(m_bRewardIsTapes);
    m_NextButtonRight->SetActive(!m_bRewardIsTapes);
    // Doubling is offered for gems only; tapes leave the centre button alone on the page.
    m_DoubleButton->SetActive(!m_bRewardIsTapes);
    m_ButtonsAnimator->SetTrigger(m_bRewardIsTapes ? m_TapeButtonsTrigger : m_GemsButtonsTrigger);
}

void cFreeGiftScreen::AdvertSeen(bool bReceiveReward) {
    // This comes before the early return, so that the page responds again even when the advert
    // earned nothing.
    Hub()->m_UIManager->TryGetPage(cPage::ePage::FREE_GIFT_SCREEN)->SetButtonsInteractable(true);
    if (!bReceiveReward)
        return;
    // The same amount is given once more: 20 gems become 40 in all.
    if (!m_bRewardIsTapes)
        GivePrize("Free gift prize (doubled)");
    m_bDoubleReward = true;
    SetRewardText(Localisation::Get("UI/FreeGiftScreen/AwardDoubled"));
    m_DoubleButton->SetActive(false);
    m_State = eState::PRIZE_ANIMIATE;
}

void cFreeGiftScreen::SetRewardText(std::string_view text) const {
    if (!m_RewardText)
        return;
    // Switched off and on, the label makes its entrance again.
    m_RewardText->GetObject().SetActive(false);
    m_RewardText->SetText(text);
    // An empty text leaves the label hidden.
    m_RewardText->GetObject().SetActive(!text.empty());
}
