/*
 * Drives the countdown from the premium pickup manager. Each update first lets the manager correct
 * a start that lies in the future, then rewrites the text if the whole second has changed, and
 * asks for a new offer once time is up or no character is current. OnUpdate relies on the
 * references that OnStart fetches.
 */
#include "game/progression/cOfferTimeDisplay.h"

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cPremiumPickupManager.h"
#include "ui/cTitleScreen.h"
#include "ui/cUIManager.h"

using namespace engine;

void cOfferTimeDisplay::OnCreate() {
    if (Hub()->m_TweakablesManager->m_bCanPurchasePremiumCharacters)
        GetObject().SetActive(false);
}

void cOfferTimeDisplay::OnStart() {
    m_Text = GetObject().Get<Text>();
    m_pmm = Hub()->m_PremiumPickupManager;
    const auto title = Hub()->m_UIManager->TryGetPage(cPage::ePage::TITLE_SCREEN);
    m_TitleScreen = title->GetObject().GetInChildren<cTitleScreen>(Inactive::INCLUDE);
}

void cOfferTimeDisplay::OnUpdate() {
    m_pmm->KeepOfferStartPast();
    if (m_pmm->HasOfferRunning() && (m_pmm->GetCurrentOfferIndex() < 0 || !UpdateText()))
        RenewOffer();
}

bool cOfferTimeDisplay::UpdateText() {
    const int seconds = ToInt(m_pmm->GetOfferTimeRemaining());
    // The optional starts empty, so the first call writes; a repeated second counts as still
    // running.
    if (seconds == m_LastSecondUpdate)
        return true;
    m_LastSecondUpdate = seconds;
    m_StringCache = m_pmm->GetOfferTimeString();
    m_Text->SetText(m_StringCache);
    return !m_StringCache.empty();
}

void cOfferTimeDisplay::RenewOffer() {
    if (m_pmm->CreateNewOffer() < 0) {
        m_Text->SetText("");
        return;
    }
    // Shows the new countdown in this same update.
    UpdateText();
    m_TitleScreen->SetupLimitedCharacter();
}
