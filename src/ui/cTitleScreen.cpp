/*
 * Decides at each enable whether a premium character is on offer, shows its model and button
 * accordingly, and opens the privacy page when consent is required. The index of the character
 * last set up is kept, so an unchanged offer does not get a second model.
 */
#include "ui/cTitleScreen.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "framework/privacy/cPrivacyHelper.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/DisplayModels.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cPremiumPickupManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "ui/cUIManager.h"
#include "ui/screens/cResultsScreen.h"

using namespace engine;

void cTitleScreen::OnEnable() {
    Hub()->m_GameManager->m_TitleSceen = this;
    // The offer index is asked for last, so that call is made only once the tutorial is complete
    // and premium characters cannot be purchased.
    m_bHasOffer = Prefs::GetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE) != 0 &&
                  !Hub()->m_TweakablesManager->m_bCanPurchasePremiumCharacters &&
                  Hub()->m_PremiumPickupManager->GetOrCreateOfferIndex() >= 0;
    if (m_bHasOffer)
        SetupLimitedCharacter();
    m_LimitedCharacterButton->SetActive(m_bHasOffer);

    if (cPrivacyHelper::GetConsentRequired())
        Hub()->m_UIManager->ShowPage(cPage::ePage::PRIVACY_SCREEN);
}

void cTitleScreen::SetupLimitedCharacter() {
    const int character = cSaveDataComponent_Player::Record().m_PremiumOfferCharacter;
    // A repeated valid index needs no work. A negative one goes on even when repeated, so the
    // holder is still emptied of visible models.
    if (std::exchange(m_CurrentLimitedCharacterIndex, character) == character && character >= 0)
        return;
    // Hiding must come before AddOfferModel, or the new model would be hidden too.
    for (Object* earlier : m_LimitedCharacterHolder->Children())
        earlier->SetActive(false);
    if (character < 0)
        Log::Info("[cGachaPremium] There is no more premium characters to be unlocked! (index == -1)");
    else
        AddOfferModel(character);
}

void cTitleScreen::AddOfferModel(int character) const {
    const auto& offered = Hub()->m_CharacterManager->m_Characters.at(static_cast<size_t>(character));
    Object& model = DisplayModels::Place(offered.m_CharacterModel, *m_LimitedCharacterHolder);
    if (const Ref<ClipPlayer> animation = model.GetInChildren<ClipPlayer>()) {
        animation->SetDefaultClip(cResultsScreen::m_RESULT_OFFER_IDLE_ANIM);
        animation->Play();
    }
}
