/*
 * OnEnable sets the carousel on the equipped character. From then on OnUpdate finds the character
 * nearest to the middle in each frame, and RefreshElements makes it the selected one, with its
 * name, arrows and buttons. Equipping, buying and the debug gift act on that selected store id, so
 * they follow whatever was refreshed last.
 */
#include "ui/screens/cCharacterSelectScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "platform/store/Store.h"

using namespace engine;
using eSound = cAudioManager::eSound;

void cCharacterSelectScreen::OnEnable() {
    // Without a store there is no balance to read. If Setup has not run before, OnUpdate stays
    // idle as well.
    if (!Hub()->m_StoreManager())
        return;
    const auto characters = Hub()->m_CharacterManager;
    characters->RecalculateNumUnlockedCharacters();
    if (!m_HasBeenSetup)
        Setup();
    RestartTurn();
    HoldArrow(eArrow::NONE);
    FindUnlockedBounds();
    m_PremiumPriceText->SetFormatted("{0}", Hub()->m_TweakablesManager->m_PremiumCharacterGemCost);

    // Set to the equipped character up front, so that opening the screen does not count as a
    // scroll and play its sound.
    m_LastNearest = characters->GetCharacterIndexWithStoreItemID(characters->m_EquippedCharacter->m_StoreItemID);
    SetScrollIndex(m_LastNearest);
    m_ForceIndex = m_Target;
    RefreshElements(m_Target);
    UpdateSnowboardModels();

    // Comes after the scroll index is set, because RefreshElement compares against m_Target to
    // decide whether the labels need a redraw.
    for (const std::string& storeItemID : characters->GetCharactersToRefresh())
        RefreshElement(storeItemID);
    characters->EnterCharacterScreen();
}

void cCharacterSelectScreen::OnUpdate() {
    if (!m_HasBeenSetup)
        return;
    RepeatHeldArrow();
    const int nearest = FindNearest();
    // Compares with the last frame, so the sound plays once per change, not for as long as a
    // character stays in the middle.
    if (nearest != m_LastNearest)
        cAudioManager::m_Instance->TryPlaySound(eSound::CHARACTER_SCROLL);
    m_LastNearest = nearest;

    // The turn is advanced first, because PoseHolders needs to know whether one is under way.
    const bool turning = UpdateTurn();
    UpdateScrolling(nearest);
    PoseHolders(nearest, turning);
    RefreshElements(nearest);
}

void cCharacterSelectScreen::EquipCharacter() {
    Hub()->m_CharacterManager->EquipCharacter(m_SelectedStoreItemID);
}

void cCharacterSelectScreen::PurchasePremiumCharacter() {
    const auto store = Hub()->m_StoreManager();
    // The price shown can be tuned, but the store charges the catalogue's.
    const bool affordable = store->CanAffordItem(Vantor::Store::VantStore::GEMS_CURRENCY_ITEM_ID,
                                                 Hub()->m_TweakablesManager->m_PremiumCharacterGemCost) &&
                            store->CanAffordItem(platform::Store::Get().GetItem(m_SelectedStoreItemID));
    // The same test picks the sound and guards the purchase, so the two cannot disagree.
    cAudioManager::m_Instance->TryPlaySound(affordable ? eSound::LOCKERS_CHARACTER_UNLOCKED : eSound::NOT_ENOUGH_GEMS);
    if (affordable)
        Hub()->m_CharacterManager->PurchaseCharacter(m_SelectedStoreItemID);
}

void cCharacterSelectScreen::DebugGiveCharacterForFree() {
    Hub()->m_CharacterManager->GiveCharacterForFree(m_SelectedStoreItemID, "Debug - give character for free");
}

// Finds the outermost unlocked characters: with 2, 5 and 7 unlocked the bounds are 2 and 7. Both
// stay -1 if none is.
void cCharacterSelectScreen::FindUnlockedBounds() {
    m_nLastUnlockedLeft = m_nLastUnlockedRight = -1;
    for (int index = 0; index < Count(); ++index) {
        if (!Hub()->m_CharacterManager->m_Characters[index].m_Unlocked)
            continue;
        // Only the first hit sets the left bound, while every hit moves the right one.
        if (m_nLastUnlockedLeft < 0)
            m_nLastUnlockedLeft = index;
        m_nLastUnlockedRight = index;
    }
}

void cCharacterSelectScreen::RefreshElement(const std::string& storeItemID) {
    const int index = Hub()->m_CharacterManager->GetCharacterIndexWithStoreItemID(storeItemID);
    const auto& character = Hub()->m_CharacterManager->m_Characters.at(index);
    try {
        // The materials are redone only if the look last applied no longer matches the unlock
        // state.
        if (character.m_bPremiumCharacter && character.m_Unlocked != m_Looks.at(index).m_bUnlocked)
            PremiumCharacterMaterialUpdate(index);
        if (index == m_Target)
            RefreshElements(index);
    } catch (const platform::StoreError& error) {
        Log::Warning("[cCharacterSelectScreen] The store must be reloaded: {}", error.what());
        // A store error ends this refresh early, and the inventory is reloaded instead of letting
        // the error leave the screen.
        platform::Store::Get().RefreshInventory();
    }
    // Last, since RefreshElements can turn a character unlocked when the store reports it as
    // owned.
    FindUnlockedBounds();
}

// Sorts the character into one of four cases, each with its own control: owned (select), premium
// for sale (price button), premium not for sale (secret text), or standard and locked (its unlock
// text). It runs every frame for the nearest character, so it must stay cheap and repeatable.
void cCharacterSelectScreen::RefreshElements(int index) {
    auto& character = Hub()->m_CharacterManager->m_Characters.at(index);
    const bool owned = Hub()->m_StoreManager()->GetItemBalance(character.m_StoreItemID) > 0;
    const bool lockedPremium = !owned && character.m_bPremiumCharacter;
    const bool forSale = lockedPremium && Hub()->m_TweakablesManager->m_bCanPurchasePremiumCharacters;
    const bool secret = lockedPremium && !forSale;
    // Owning unlocks, but a missing balance never locks again what was already unlocked.
    character.m_Unlocked = character.m_Unlocked || owned;

    m_SelectedStoreItemID = character.m_StoreItemID;
    // Counts from 1 for the player: index 4 of 20 reads 5\20.
    m_CharacterCount->SetFormatted("{0}\\{1}", index + 1, Count());
    m_CharacterName->SetText(secret ? std::string_view("?????") : m_CharacterNames[index]);
    RefreshArrows(index);

    m_SelectButton->GetObject().SetActive(owned);
    m_SelectButton->SetEnabled(true);
    m_PremiumPurchaseButton->GetObject().SetActive(forSale);
    m_PremiumUnlockText->GetObject().SetActive(secret);
    m_StandardUnlockText->GetObject().SetActive(!owned && !lockedPremium);
    if (m_DebugUnlockCharacterButton)
        m_DebugUnlockCharacterButton->SetActive(!owned);
}

void cCharacterSelectScreen::RefreshArrows(int index) {
    const bool isFirst = index == 0;
    const bool isLast = index == Count() - 1;
    // The unlocked arrows show while an unlocked character lies further that way. With bounds 2
    // and 7, index 2 has the right one only, index 5 has both and index 7 the left one only.
    m_LeftButtonUnlocked->SetActive(m_nLastUnlockedLeft < index);
    m_RightButtonUnlocked->SetActive(index < m_nLastUnlockedRight);
    m_LeftButton->SetActive(!isFirst);
    // With a single character the index is first and last at once, and the right arrow still
    // shows.
    m_RightButton->SetActive(isFirst || !isLast);
    // An arrow that leads away from the end is still held while the carousel gets going.
    if (m_ScrollArrowButtonHeldDown == (isFirst ? eArrow::PREVIOUS : isLast ? eArrow::NEXT : eArrow::NONE))
        HoldArrow(eArrow::NONE);
}
