/*
 * Runs the offer page on three countdowns that OnUpdate advances: the gem counter's scaling, a
 * late refresh of the gem display, and the closing after a claim. OnEnable fetches the offer and
 * the price, restarts the first two, and lets FirstTimeShow choose what to present. In the
 * tutorial, OnClaimGems starts the third countdown, and CloseAfterClaim pays the gems when it has
 * run out.
 */
#include "ui/screens/cGachaPremium.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cPremiumPickupManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "platform/localisation/Localisation.h"
#include "ui/cGemsDisplay.h"
#include "ui/cUIManager.h"
#include "ui/widgets/cUI_3D_ObjectsPool.h"

using namespace engine;

namespace {

constexpr int LATE_UPDATE_FRAMES = 2;
constexpr int GEMS_PER_ICON = 15;
constexpr float CLOSE_DELAY = 2;

// The page must be registered with the UI manager before this is called, since the result is
// dereferenced at once.
cPage& OfferPage() {
    return *Hub()->m_UIManager->TryGetPage(cPage::ePage::PREMIUM_CHARACTER_OFFER);
}

} // namespace

void cGachaPremium::OnCreate() {
    // Read once, before any animation: OnEnable and OnUpdate overwrite the scale, and a later
    // reading could catch a size from the middle of the curve.
    m_fGemCounterDefaultScale = m_GemCounterTransform->LocalScale().x;
}

void cGachaPremium::OnEnable() {
    CheckForNewOffer();
    // The cost has to be read before the button text and the tutorial's sticker, which both print
    // it.
    CheckGemCost();
    SetButtonsBasedOnAvailableGems();
    m_GemCounterTransform->SetLocalScale(Vec3(m_fGemCounterDefaultScale));
    m_nLateStoreUpdateDelay = LATE_UPDATE_FRAMES;
    m_fTimer = m_fAnimTime;
    FirstTimeShow();
}

// The offer is not looked up while the page moves out, so one renewed by FinishedPurchaseCharacter
// does not replace the model during that move.
void cGachaPremium::OnUpdate() {
    // The offer can run out while the page is up, and the pack must show what the button would buy.
    if (!OfferPage().IsTransitioningOut())
        CheckForNewOffer();

    // The clamp to zero makes the last evaluation fall exactly at 1, the end of the curve. With an
    // animation time of 1 and 0.75 left, the curve is read at 0.25.
    if (m_fTimer > 0) {
        m_fTimer = std::max(0.0f, m_fTimer - Time::UnscaledDelta());
        const float size = m_GemCounterIntroCurve.Evaluate(1 - m_fTimer / m_fAnimTime);
        m_GemCounterTransform->SetLocalScale(Vec3(m_fGemCounterDefaultScale * size));
    }
    // Starting from 2, the first update leaves 1 and the second reaches 0 and refreshes. The test
    // for more than zero then keeps the counter at rest.
    if (m_nLateStoreUpdateDelay > 0 && --m_nLateStoreUpdateDelay == 0)
        m_GemDisplay->RefreshWithoutDelay();
    if (m_ClaimedAndClosing) {
        m_fClaimCloseTimer -= Time::UnscaledDelta();
        if (m_fClaimCloseTimer <= 0)
            CloseAfterClaim();
    }
}

void cGachaPremium::CheckForNewOffer() {
    m_nCurrentIndex = Hub()->m_PremiumPickupManager->GetOrCreateOfferIndex();
    SetupCharacterModel();
}

void cGachaPremium::CheckGemCost() {
    m_GemCost = Hub()->m_TweakablesManager->m_PremiumCharacterGemCost;
}

// Prints the price and nothing more: the player's gems are not looked at, and no button is
// switched.
void cGachaPremium::SetButtonsBasedOnAvailableGems() {
    m_PremiumPriceText->SetFormatted("{0}", m_GemCost);
}

void cGachaPremium::FirstTimeShow() {
    // The preference is only read here, so the tutorial comes back at each opening until
    // OnClaimGems moves it on.
    const bool isTutorial =
        Prefs::GetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE) == cGlobalData::PREMIUM_TUTORIAL_NOT_STARTED;
    ShowTutorial(isTutorial);
    // A sale adds the run's gems at once; in the tutorial they wait for CloseAfterClaim.
    if (!isTutorial) {
        Hub()->m_GameManager->m_RunData->ApplyLocallyCollectedGems();
        return;
    }
    if (const auto analytics = Hub()->m_AnalyticsManager())
        analytics->LogFTUE(cAnalyticsManager::eFTUE::PREMIUM_CHARACTER);
    m_PromoText->SetText(platform::Localisation::Get("UI/Tutorial/PremiumPromoSticker", m_GemCost));
    Hub()->m_PremiumPickupManager->SetChanceToTutorialCompletion();
}

void cGachaPremium::ShowTutorial(bool show) {
    for (const auto& object : m_HideInTutorialObjects)
        object->SetActive(!show);
    for (const auto& object : m_ShowInTutorialObjects)
        object->SetActive(show);
}

void cGachaPremium::OnClaimGems() {
    // Further presses during the countdown must not launch a second stream or restart the timer.
    if (m_ClaimedAndClosing)
        return;
    m_ClaimedAndClosing = true;
    Prefs::SetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE, cGlobalData::PREMIUM_TUTORIAL_TRIAL_STARTED);
    // This is a whole-number division: a claim of 70 gems asks for 4 icons.
    const int icons = Hub()->m_3DUI_ObjectsPool->LaunchStream(cUI_3D_Object::eType::PREMIUM_GACHA_GEMS,
                                                              Hub()->m_TweakablesManager->m_FreeGemsPremiumGachaClaim /
                                                                  GEMS_PER_ICON);
    // The wait grows with the number of icons launched. At an interval of 0.1 seconds, 4 icons
    // give 0.4 + 2 = 2.4 seconds.
    m_fClaimCloseTimer = static_cast<float>(icons) * cUI_3D_ObjectsPool::STREAM_INTERVAL + CLOSE_DELAY;
    OfferPage().SetButtonsInteractable(false);
}

void cGachaPremium::CloseAfterClaim() {
    ShowTutorial(false);
    m_ClaimedAndClosing = false;
    Hub()->m_StoreManager()->GiveItemForFree(Vantor::Store::VantStore::GEMS_CURRENCY,
                                             Hub()->m_TweakablesManager->m_FreeGemsPremiumGachaClaim,
                                             "Claimed free gems in Premium Gatcha offer.", false);
    Hub()->m_GameManager->m_RunData->ApplyLocallyCollectedGems();
    OfferPage().Hide();
    Hub()->m_GameManager->StartState(cGameManager::eState::PREMIUM_PICKUP_LEAVE);
    SetButtonsBasedOnAvailableGems();
    // Switching the object off comes last. It ends the updates, and the next activation goes
    // through OnEnable again.
    GetObject().SetActive(false);
}

void cGachaPremium::FinishedPurchaseCharacter() {
    IncreasePermiumPurchases(1);
    // The new character is not shown from here; the next CheckForNewOffer picks it up.
    Hub()->m_PremiumPickupManager->CreateNewOffer();
    SetButtonsBasedOnAvailableGems();
}

void cGachaPremium::IncreasePermiumPurchases(int addition) {
    cSaveDataComponent_Player::Record().IncreaseOffersBought(addition);
}
