/*
 * Writes one value, chosen by `m_TextType`, into the text on the same object. OnCreate finds the
 * text and registers it, OnStart fetches the game manager and the save data, and from then on
 * Refresh can read values. It runs every frame while the component is enabled, or when called;
 * UpdateText bypasses it and sets a given text.
 */
#include "ui/cTextUpdater.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdFrameworkInterface.h"
#include "framework/app/VantApp.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cVideoAdsManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "platform/localisation/Localisation.h"
#include "ui/cUIManager.h"

using namespace engine;
using platform::Localisation;
using enum cSaveDataComponent_Player::ePlayerSettings;

namespace {

const std::string& OnOrOff(bool on) {
    return Localisation::Get(on ? "UI/General/On" : "UI/General/Off");
}

int FreeGemsReward() {
    const std::string location = cVideoAdsManager::GetLocation(cVideoAdsManager::eAdType::FREE_GEMS);
    return AdFrameworkInterface::GetInstance()->GetRewardValueForLocation(location);
}

} // namespace

void cTextUpdater::OnCreate() {
    m_Text = GetObject().Get<Text>();
    // A text without a kind stops here and is not registered; Refresh later leaves its words
    // alone.
    if (m_TextType == eText::NOT_SET) {
        Log::Error("Text type not set!{}", GetObject().Name());
        return;
    }
    // The UI manager enters itself in the hub in its own OnCreate, which must have run by now.
    if (m_bAccesFromManager)
        Hub()->m_UIManager->RegisterText(m_TextType, this);
    if (m_TextType == eText::INGAME_MULTIPLIER) {
        m_RectTransform = GetObject().Get<RectTransform>();
        m_ParentText = GetObject().Parent()->Get<Text>();
    }
}

void cTextUpdater::OnStart() {
    m_GameManager = Hub()->m_GameManager;
    m_PlayerSaveData = Hub()->m_SaveDataPlayer();
    // Disabling stops only the refresh per frame; Refresh and UpdateText still work when called
    // from outside. The first refresh must follow the two assignments above, or it would return
    // early.
    SetEnabled(m_bUpdateEnabled);
    if (m_bRefreshOnPageTransition)
        Refresh();
}

void cTextUpdater::UpdateText(std::string_view text) {
    m_Text->SetText(text);
}

void cTextUpdater::Refresh() {
    if (!m_Text || !m_GameManager || !m_PlayerSaveData)
        return;
    const auto& player = *m_PlayerSaveData->GetSaveData();
    switch (m_TextType) {
    case eText::INGAME_SCORE:
        return m_Text->SetFormatted("{0}", m_GameManager->m_RunData->GetLiveScore());
    case eText::INGAME_MULTIPLIER:
        return RefreshMultiplier();
    case eText::HIGH_SCORE:
        return m_Text->SetFormatted("{0}", player.m_HighScore);
    case eText::CONTINUE_GEMS_PRICE:
        return m_Text->SetFormatted("{0}", m_GameManager->m_RunData->m_nContinueGemsPrice);
    case eText::SETTINGS_MUSIC:
        // The saved audio and effects flags mean "disabled", so they are negated: a set flag shows
        // Off. The ReplayKit flag means "enabled" and is used as it is.
        return m_Text->SetText(OnOrOff(!player.GetPlayerSetting(PLAYER_HAS_DISBLED_AUDIO)));
    case eText::SETTINGS_SFX:
        return m_Text->SetText(OnOrOff(!player.GetPlayerSetting(PLAYER_HAS_DISBLED_SFX)));
    case eText::SETTINGS_REPLAYKIT:
        return m_Text->SetText(Vantor::VantApp::m_Instance->IsReplayKitAvailable()
                                   ? OnOrOff(player.GetPlayerSetting(PLAYER_HAS_ENABLED_REPLAYKIT))
                                   : Localisation::Get("UI/General/NA"));
    case eText::NUM_UNLOCKED_CHARACTERS:
        return m_Text->SetFormatted("{0}/{1}", Hub()->m_CharacterManager->GetNumUnlockedCharacters(true),
                                    Hub()->m_CharacterManager->GetNumOfCharacters());
    case eText::FREE_GEMS_DESCRIPTION:
        return m_Text->SetFormatted(Localisation::Get("UI/FreeGemsScreen/Description"), FreeGemsReward());
    // The kinds set through UpdateText end here, so a refresh each frame does not overwrite them.
    default:
        return;
    }
}

void cTextUpdater::RefreshMultiplier() {
    // Placed on every refresh, since the score can grow wider while the multiplier stays the same.
    // Half the rendered width is the offset: a score 200 wide gives x = 100, and y is kept.
    m_RectTransform->SetAnchoredPosition({m_ParentText->RenderedSize().x / 2, m_RectTransform->AnchoredPosition().y});
    const int multiplier = m_GameManager->m_RunData->m_nScoreMultiplier;
    // The text is rewritten only on a change; the start value of -1 makes a first multiplier of 0
    // or more count as one. 2 shows as "x2", 1 or less as nothing.
    if (std::exchange(m_nPreviousMultiplier, multiplier) != multiplier)
        m_Text->SetFormatted(multiplier > 1 ? "x{0}" : "", multiplier);
}
