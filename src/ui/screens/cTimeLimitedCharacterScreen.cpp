/*
 * Picks the labels and the button to show each time the screen is enabled, then hands an offer
 * index to ShowOffer. The purchase flag is read on enabling only, while SetupCharacterModel looks
 * the offer up again on every update, so a changed flag shows from the next enabling.
 */
#include "ui/screens/cTimeLimitedCharacterScreen.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cPremiumPickupManager.h"

void cTimeLimitedCharacterScreen::OnEnable() {
    canPurchasePremiumCharacters = Hub()->m_TweakablesManager->m_bCanPurchasePremiumCharacters;
    for (const auto& object : {m_Description_BuyCharacters, m_SubTitle_BuyCharacters})
        object->SetActive(canPurchasePremiumCharacters);
    for (const auto& object : {m_Description_ToyPacks, m_Time_Text, m_TimeLeft_Text})
        object->SetActive(!canPurchasePremiumCharacters);
    // Must follow the read of the flag above, which decides which manager supplies the index.
    SetupCharacterModel();

    // Exactly one of the two buttons ends up active: a stored value other than the not-started one
    // brings up the regular button.
    const int tutorial = engine::Prefs::GetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE);
    m_TutorialButton->SetActive(tutorial == cGlobalData::PREMIUM_TUTORIAL_NOT_STARTED);
    m_RegularButton->SetActive(tutorial != cGlobalData::PREMIUM_TUTORIAL_NOT_STARTED);
}

void cTimeLimitedCharacterScreen::SetupCharacterModel() {
    ShowOffer(canPurchasePremiumCharacters
                  ? Hub()->m_CharacterManager->GetCharacterIndexWithStoreItemID(cCharacterManager::TRIAL_CHARACTER_ID)
                  : Hub()->m_PremiumPickupManager->GetOrCreateOfferIndex());
}
