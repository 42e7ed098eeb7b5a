/*
 * Shows a gem total and pulses its label when the total changes. A store announcement about gems
 * leads, one frame later, to Refresh, which recomputes m_CurrentAmount, fills an unknown
 * m_nDelayedAmount from it, lets ConsiderPulse decide on a pulse and writes the label. While
 * m_bDelayedForAnimation is set, the label shows m_nDelayedAmount instead, which
 * ModifyValueAndRefresh moves step by step. OnUpdate plays the pulse and counts down to a timed
 * release of the held amount.
 */
#include "ui/cGemsDisplay.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "platform/store/Store.h"
#include "ui/cUIManager.h"

using namespace engine;

void cGemsDisplay::OnCreate() {
    Hub()->m_UIManager->RegisterGemsDisplay(this);
    if (m_ScaleCurve.Keys().empty())
        m_bScaleWhenChanged = false;
}

void cGemsDisplay::OnEnable() {
    auto& store = platform::Store::Get();
    for (auto* announcement : {&store.m_OnCurrencyBalanceChanged, &store.m_OnGoodBalanceChanged})
        announcement->Add(this, [this](const platform::StoreItem& item, int, int) { OnBalanceChanged(item.m_ID); });

    // Makes the Refresh below adopt the present total, so an amount held before the counter was
    // hidden does not come back.
    m_nDelayedAmount = UNKNOWN;
    if (m_bScaleWhenChanged) {
        m_fScaleTimeCounter = 0;
        m_bOnEnableRefresh = true;
        // A pulse cut short by hiding would otherwise leave the label enlarged.
        m_Text->GetObject().SetLocalScale(Vec3(1));
    }
    Refresh();
}

void cGemsDisplay::OnDisable() {
    platform::Store::Get().m_OnCurrencyBalanceChanged.Remove(this);
    platform::Store::Get().m_OnGoodBalanceChanged.Remove(this);
    m_fDelayRefresh = 0;
}

void cGemsDisplay::OnUpdate() {
    if (m_fScaleTimeCounter > 0) {
        m_fScaleTimeCounter = std::max(0.0f, m_fScaleTimeCounter - Time::UnscaledDelta());
        // With 0.3 of 0.75 seconds left the curve is read at 0.6; a value of 0.5 there gives scale
        // 2 for a factor of 3.
        const float swell = m_ScaleCurve.Evaluate(1 - m_fScaleTimeCounter / m_fScaleTime);
        m_Text->GetObject().SetLocalScale(Vec3(Lerp(1.0f, m_fScaleFactor, swell)));
    }
    if (m_fDelayRefresh > 0) {
        m_fDelayRefresh = std::max(0.0f, m_fDelayRefresh - Time::UnscaledDelta());
        // The clamp lands on exactly 0, and the outer check then keeps this from firing twice.
        if (m_fDelayRefresh == 0)
            RefreshWithoutDelay();
    }
}

void cGemsDisplay::Refresh() {
    const int previous = m_CurrentAmount;
    if (Hub())
        m_CurrentAmount =
            SaturatingAdd(Hub()->m_StoreManager()->GetItemBalance(Vantor::Store::VantStore::GEMS_CURRENCY_ITEM_ID),
                          Hub()->m_GameManager->m_RunData->GetUnappliedCollectedGems());

    // Has to be read before the next step fills m_nDelayedAmount.
    const bool resetWhileDelayed = m_nDelayedAmount == UNKNOWN && m_bDelayedForAnimation;
    if (m_nDelayedAmount == UNKNOWN)
        m_nDelayedAmount = m_CurrentAmount;
    ConsiderPulse(previous != UNKNOWN && previous != m_CurrentAmount, resetWhileDelayed);
    m_Text->SetFormatted("{0}", m_bDelayedForAnimation ? m_nDelayedAmount : m_CurrentAmount);
}

void cGemsDisplay::ConsiderPulse(bool changed, bool resetWhileDelayed) {
    const bool demanded = m_bModifyAndRefresh || resetWhileDelayed;
    if (!m_bScaleWhenChanged || (m_bDelayedForAnimation && !demanded))
        return;
    // The exchange spends the flag, so the refresh made by OnEnable passes without a pulse and
    // later ones are free to start one.
    if (!std::exchange(m_bOnEnableRefresh, false) && (demanded || changed)) {
        m_bModifyAndRefresh = false;
        m_fScaleTimeCounter = m_fScaleTime;
    }
}

void cGemsDisplay::RefreshWithoutDelay() {
    m_nDelayedAmount = UNKNOWN;
    Refresh();
}

// Held at 100 while the total rises to 110, the label stays at 100; two calls of
// ModifyValueAndRefresh(5) bring it to 110, and IsDisplayMatchingStore turns true.
void cGemsDisplay::SetDelayedForAnimation(bool bDelayed) {
    m_bDelayedForAnimation = bDelayed;
    m_nDelayedAmount = m_CurrentAmount;
}

void cGemsDisplay::ModifyValueAndRefresh(int nAmount) {
    m_nDelayedAmount = SaturatingAdd(m_nDelayedAmount, nAmount);
    m_bModifyAndRefresh = true;
    cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::GEM_EARNED);
    Refresh();
}

void cGemsDisplay::OnBalanceChanged(const std::string& itemId) {
    const auto item = cGlobalData::StringToStoreItemID.find(itemId);
    if (item != cGlobalData::StringToStoreItemID.end() &&
        item->second == cGlobalData::eStoreItemID::GEMS_CURRENCY_ITEM_ID)
        StartRoutine(RefreshNextFrame());
}

// By the next frame whoever gave the gems has had the chance to hold the number back.
Routine cGemsDisplay::RefreshNextFrame() {
    co_await NextFrame();
    // While the number is held back, the purchase flag stays set for a later gem announcement.
    if (m_bRefreshAfterPurchase && !m_bDelayedForAnimation) {
        m_bRefreshAfterPurchase = false;
        m_nDelayedAmount = UNKNOWN;
    }
    Refresh();
}
