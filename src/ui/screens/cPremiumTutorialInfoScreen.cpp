/*
 * Leads from the first screen to the second, pays the gems, and returns to the title menu.
 * ClaimFreeGems does the paying and launches the icons, then leaves the rest to the CloseAfter
 * routine, which waits for the flight, refreshes the gem display and hides the page. The display
 * is put in delayed mode once, at creation.
 */
#include "ui/screens/cPremiumTutorialInfoScreen.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/text/Text.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cPremiumPickupManager.h"
#include "game/progression/cVantStoreManager.h"
#include "platform/localisation/Localisation.h"
#include "ui/cGemsDisplay.h"
#include "ui/cUIManager.h"
#include "ui/widgets/cUI_3D_ObjectsPool.h"

using namespace engine;

namespace {

constexpr float LAST_ICON_FLIGHT = 0.6f;
constexpr float CLOSE_DELAY = 1.5f;

cPage& InfoPage() {
    return *Hub()->m_UIManager->TryGetPage(cPage::ePage::TUTORIAL_PREMIUM_CHARACTERS_INFO);
}

} // namespace

void cPremiumTutorialInfoScreen::OnCreate() {
    m_GemDisplay->SetDelayedForAnimation(true);
}

void cPremiumTutorialInfoScreen::OnEnable() {
    m_FreeGemsAmount = Hub()->m_TweakablesManager->m_FreeGemsPremiumGachaClaim;
    // Cleared at each opening, or a page shown again would ignore its claim button.
    m_bClaimedGems = false;
    ShowOffer(Hub()->m_PremiumPickupManager->GetOrCreateOfferIndex());
    m_Screen_1->SetActive(true);
    m_Screen_2->SetActive(false);
    m_FreeGemsButton->SetActive(true);
}

void cPremiumTutorialInfoScreen::GotItButtonPressed() {
    m_Screen_1->SetActive(false);
    m_Screen_2->SetActive(true);
    m_Page2Body_Text->SetText(
        platform::Localisation::Get("UI/LimitedTimeCharacter/PremiumCharacterInfo_AdditionalText", m_FreeGemsAmount));
}

void cPremiumTutorialInfoScreen::ClaimFreeGems() {
    // The flag covers the whole time until the page closes, including the last wait, when the
    // page's buttons work again.
    if (m_bClaimedGems)
        return;
    m_bClaimedGems = true;
    InfoPage().SetButtonsInteractable(false);

    // Stays zero when the gems were given before, so that only the closing delay remains.
    float flightTime = 0;
    // The stages are compared by order, so their values must rise as the tutorial advances.
    if (Prefs::GetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE) < cGlobalData::PREMIUM_TUTORIAL_GEMS_GIVEN) {
        const int gems = Hub()->m_TweakablesManager->m_FreeGemsPremiumGachaClaim;
        // At least one icon is asked for, and at most the cap, however large the gift.
        const int icons = Hub()->m_3DUI_ObjectsPool->LaunchStream(cUI_3D_Object::eType::TUTORIAL_PREMIUM_CHARACTER_INFO,
                                                                  Clamp(gems, 1, cUI_3D_Object::MAX_TUTORIAL_ICONS));
        // With 10 icons and an interval of 0.1 seconds, this is 1 + 0.6 = 1.6 seconds.
        flightTime = static_cast<float>(icons) * cUI_3D_ObjectsPool::STREAM_INTERVAL + LAST_ICON_FLIGHT;
        // The stage is saved before the icons have landed, so quitting during the flight does not
        // lead to a second payment.
        Prefs::SetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE, cGlobalData::PREMIUM_TUTORIAL_GEMS_GIVEN);
        Hub()->m_StoreManager()->GiveItemForFree(Vantor::Store::VantStore::GEMS_CURRENCY, gems,
                                                 "Premium trial ended free gems claim", false);
        Prefs::Save();
    }
    StartRoutine(CloseAfter(flightTime));
}

Routine cPremiumTutorialInfoScreen::CloseAfter(float flightTime) {
    co_await WaitUnscaledSeconds{flightTime};
    m_GemDisplay->RefreshWithoutDelay();
    m_FreeGemsButton->SetActive(false);
    // OnEnable does not switch the buttons on, so this has to undo what ClaimFreeGems did.
    InfoPage().SetButtonsInteractable(true);

    co_await WaitUnscaledSeconds{CLOSE_DELAY};
    InfoPage().Hide();
    Hub()->m_GameManager->StartState(cGameManager::eState::TITLE_SCREEN_MENU);
}
