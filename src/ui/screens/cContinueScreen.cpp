/*
 * Sets the page up from the state of the run each time it is enabled: popups first, then the rally
 * text and the colour of the gem buttons.
 */
#include "ui/screens/cContinueScreen.h"

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/VantStore.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "platform/localisation/Localisation.h"

using namespace engine;

namespace {

constexpr std::int64_t CLOSE_TO_BEST_PERCENT = 80;

const char* RallyTerm(std::int64_t score, std::int64_t best) {
    if (score > best)
        return "UI/Continue/Rally_NewHighScore";
    // Multiplying both sides keeps this in whole numbers, with 64 bits to hold the products:
    // against a best of 1000, 800 counts as close and 799 does not. Equalling the best is also
    // only close.
    return score * 100 >= best * CLOSE_TO_BEST_PERCENT ? "UI/Continue/Rally_CloseToHighScore"
                                                       : "UI/Continue/Rally_LowScore";
}

} // namespace

void cContinueScreen::OnEnable() {
    const bool tutorial = Hub()->m_MountainManager->IntroTutorialActive();
    const bool videoLeft = Hub()->m_GameManager->m_RunData->CanContinueForAds();
    // Exactly one of the three popups comes on, the tutorial's taking precedence over both payment
    // ones.
    m_PopupMountainIntroTutorial->SetActive(tutorial);
    m_RetryButtton->SetActive(tutorial);
    m_PopupPayOrVideo->SetActive(!tutorial && videoLeft);
    m_PopupPay->SetActive(!tutorial && !videoLeft);
    m_ExitButtton->SetActive(!tutorial);
    ShowRallyText(tutorial);
    ShowWhetherAffordable();
}

void cContinueScreen::ShowRallyText(bool tutorial) const {
    if (!m_RallyText || !m_RallyText->IsEnabled() || !m_RallyText->GetObject().IsActive())
        return;
    const int score = Hub()->m_GameManager->m_RunData->GetLiveScore();
    const int best = Hub()->m_SaveDataPlayer()->GetSaveData()->GetHighScore();
    // The empty string clears what an earlier opening may have left.
    m_RallyText->SetText(tutorial ? "" : platform::Localisation::Get(RallyTerm(score, best)));
}

void cContinueScreen::ShowWhetherAffordable() const {
    const bool affordable = Hub()->m_StoreManager()->CanAffordItem(
        Vantor::Store::VantStore::GEMS_CURRENCY_ITEM_ID, Hub()->m_GameManager->m_RunData->GetContinueGemsPrice());
    // Only the greyness changes here; the buttons are not switched off.
    for (const Ref<CanvasGroup>& button : m_GemButtons)
        button->m_Greyness = affordable ? 0.0f : 1.0f;
}
