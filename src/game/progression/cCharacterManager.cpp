/*
 * Keeps the roster in step with the store: balances decide who is owned, and the store's equipped
 * item, unless a trial is running, decides who is shown. OnCreate indexes the roster; OnStart then
 * subscribes to the store, gives the starter and takes the first count. A gift or purchase notes
 * the character it is waiting for, and the balance announcement for that id equips it. Equipping
 * announcements lead to UpdateCharacterModel, which refreshes the scene managers that have
 * started. Counts and unlock flags are rebuilt from the balances, and achievements are checked on
 * each rebuild.
 */
#include "game/progression/cCharacterManager.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/ads/AdFrameworkManager.h"
#include "framework/savedata/cSaveDataComponent_Achievements.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGameStartManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cPlayerController.h"
#include "platform/store/Store.h"
#include "ui/cUIManager.h"
#include "ui/screens/cGachaPremium.h"

#include <algorithm>
#include <utility>

using namespace engine;
using Vantor::Store::VantStore;
using eAchievements = Vantor::SaveData::cSaveDataComponent_Achievements::eAchievements;
using ePage = cPage::ePage;

namespace {

constexpr const char* STARTER_REASON = "Initial Character";
constexpr int CHARACTERS_FOR_ACHIEVEMENT = 15;

bool IsOwned(const std::string& storeItemID) {
    return Hub()->m_StoreManager()->GetItemBalance(storeItemID) > 0;
}

// Compares categories by name, and is false for a good that belongs to no category.
bool IsCharacter(const platform::StoreItem& good) {
    const auto* category = platform::Store::Get().FindCategoryOf(good.m_ID);
    return category && category->m_Name == VantStore::CHARACTERS_CATEGORY.m_Name;
}

void GiveStarter(const cCharacterManager::cCharacterItem& starter) {
    Hub()->m_StoreManager()->GiveItemForFreeIfNotOwned(starter.m_StoreItemID, STARTER_REASON, true, true);
}

// Closes the premium offer when the awaited character arrives while the game is in the
// PREMIUM_PICKUP_ENTER state. The lookup includes inactive children, so the gacha is found even if
// it is switched off, and the time scale is put back to 1.
void CloseOfferInRun() {
    const auto ui = Hub()->m_UIManager;
    const Object& page = ui->TryGetPage(ePage::PREMIUM_CHARACTER_OFFER)->GetObject();
    page.GetInChildren<cGachaPremium>(Inactive::INCLUDE)->FinishedPurchaseCharacter();
    Time::SetScale(1);
    ui->HidePage(ePage::PREMIUM_CHARACTER_OFFER);
}

} // namespace

void cCharacterManager::OnCreate() {
    Hub()->m_CharacterManager = this;
    GetObject().KeepAcrossScenes();
    // Builds both directions of the id and index lookup. A duplicate id throws, since one id could
    // otherwise stand for two roster entries. The maps hold positions in m_Characters, so
    // reordering the roster after this would make them wrong.
    for (int index = 0; index < GetNumOfCharacters(); ++index) {
        const std::string& id = m_Characters[index].m_StoreItemID;
        if (!m_StoreItemIDToIndex.emplace(id, index).second)
            throw std::logic_error("the roster holds " + id + " twice");
        m_IndexToStoreItemID.emplace(index, id);
    }
    m_EquippedCharacter = &m_Characters.at(0);
}

// Subscribes before giving the starter, so that an announcement caused by the gift can reach the
// handlers. Nothing is awaited at this point, so such an announcement recounts but does not equip.
void cCharacterManager::OnStart() {
    platform::Store::Get().m_OnGoodBalanceChanged.Add(this, &cCharacterManager::OnGoodBalanceChanged);
    platform::Store::Get().m_OnGoodEquipped.Add(this, &cCharacterManager::OnGoodEquipped);
    GiveStarter(m_Characters.at(m_StarterCharacterIndex));
    GetEquippedCharacter();
    // The premium offer reads the ownership flags without asking for a count first.
    RecalculateNumUnlockedCharacters();
}

// Ignores goods that are not characters and balances that have dropped to zero. Any other
// character triggers a recount, but only the awaited one is equipped: if "tundr_wolf" is awaited,
// a balance for "tundr_neve" merely updates the counts.
void cCharacterManager::OnGoodBalanceChanged(const platform::StoreItem& good, int balance, int /*amountAdded*/) {
    if (balance <= 0 || !IsCharacter(good))
        return;
    RecalculateNumUnlockedCharacters();
    if (good.m_ID != m_LastWaitingCharacterID)
        return;
    EquipCharacter(good.m_ID);
    if (const auto game = Hub()->m_GameManager; game && game->m_State == cGameManager::eState::PREMIUM_PICKUP_ENTER)
        CloseOfferInRun();
}

// The model is refreshed from the store's announcement rather than in EquipCharacter, so equipping
// by another route updates it too.
void cCharacterManager::OnGoodEquipped(const platform::StoreItem& good) {
    if (IsCharacter(good))
        UpdateCharacterModel(false);
}

// The roster

const cCharacterManager::cCharacterItem* cCharacterManager::FindCharacter(const std::string& storeItemID) const {
    // The pointer returned points into m_Characters and would dangle if the vector were
    // reallocated.
    const auto found = m_StoreItemIDToIndex.find(storeItemID);
    return found == m_StoreItemIDToIndex.end() ? nullptr : &m_Characters[found->second];
}

// Throws std::out_of_range for an index outside the roster, unlike the id lookup below, which
// falls back to 0.
std::string cCharacterManager::GetCharacterName(int index) const {
    return Hub()->m_StoreManager()->GetItemName(m_IndexToStoreItemID.at(index), false);
}

int cCharacterManager::GetCharacterIndexWithStoreItemID(const std::string& storeItemID) const {
    const auto found = m_StoreItemIDToIndex.find(storeItemID);
    return found == m_StoreItemIDToIndex.end() ? 0 : found->second;
}

// The equipped character

const cCharacterManager::cCharacterItem* cCharacterManager::GetEquippedCharacter() {
    // Resolves in order: the trial character, which needs no ownership, then the store's equipped
    // item if it is owned, then the first roster entry, which is given if missing. An id that is
    // not in the roster ends up at index 0, so the result is never null.
    std::string id = m_TriallingCharacter;
    if (id.empty()) {
        id = Hub()->m_StoreManager()->GetEquippedItem(VantStore::CHARACTERS_CATEGORY.m_Name);
        if (id.empty() || !IsOwned(id)) {
            id = m_Characters.front().m_StoreItemID;
            GiveStarter(m_Characters.front());
        }
    }
    m_EquippedCharacter = &m_Characters[GetCharacterIndexWithStoreItemID(id)];
    return m_EquippedCharacter;
}

// Reads the cached pointer, so it reflects the last call to GetEquippedCharacter.
eEnvironmentThemes cCharacterManager::GetEquippedCharacterTheme() const {
    return m_EquippedCharacter->m_Theme;
}

bool cCharacterManager::EquipCharacter(const std::string& storeItemID) {
    if (!IsOwned(storeItemID))
        return false;
    // Cleared so that a later balance announcement does not equip the character again. Do not pass
    // m_LastWaitingCharacterID itself as the argument: it is a reference and would be empty before
    // EquipItem gets it.
    m_LastWaitingCharacterID.clear();
    Hub()->m_StoreManager()->EquipItem(storeItemID, false);
    GetEquippedCharacter();
    return true;
}

// A trial changes nothing in the store, so ending it brings back whatever the store has equipped.
void cCharacterManager::EquipTrialCharacter(bool equip) {
    m_TriallingCharacter = equip ? TRIAL_CHARACTER_ID : "";
    UpdateCharacterModel(false);
}

void cCharacterManager::UpdateCharacterModel(bool /*force*/) {
    // Has to come first: it refreshes m_EquippedCharacter, from which GetEquippedCharacterTheme
    // takes its answer.
    GetEquippedCharacter();
    // On a first launch the starter is equipped before these have started; each then builds its own model.
    if (const auto mountain = Hub()->m_MountainManager; mountain && mountain->HasStarted())
        mountain->UpdateTheme();
    if (const auto jump = Hub()->m_JumpManager; jump && jump->HasStarted())
        jump->SpawnPlayer();
    if (const auto title = Hub()->m_GameStartManager; title && title->HasStarted())
        title->SetupPlayerModel();
    if (const auto game = Hub()->m_GameManager) {
        if (game->m_PlayerController && game->m_PlayerController->HasStarted())
            game->m_PlayerController->UpdateCharacterModel();
        game->Cleanup();
    }
}

void cCharacterManager::UpdateSnowboardModel() {
    if (const auto game = Hub()->m_GameManager; game && game->m_PlayerController)
        game->m_PlayerController->UpdateSnowboardModel();
    if (const auto title = Hub()->m_GameStartManager)
        title->UpdateSnowboardModel();
}

// Ownership

int cCharacterManager::GetNumUnlockedCharacters(bool includeRookie) {
    // Zero means not yet counted. Without the rookie the total is one lower, so 4 owned
    // characters, starter included, give 3.
    if (m_NumUnlockedCharacters == 0)
        RecalculateNumUnlockedCharacters();
    return includeRookie ? m_NumUnlockedCharacters : m_NumUnlockedCharacters - 1;
}

int cCharacterManager::GetNumUnlockedPremiumCharacters() {
    // Uses -1 as the uncounted mark because owning no premium character is a valid count.
    if (m_NumUnlockedPremiumCharacters < 0)
        RecalculateNumUnlockedCharacters();
    return m_NumUnlockedPremiumCharacters;
}

// Relies on the cached m_Unlocked flags and not on the balances, so a recount must have run
// beforehand.
int cCharacterManager::CalculateLockedPremiumCount() const {
    const auto isLockedPremium = [](const cCharacterItem& item) {
        return item.m_bPremiumCharacter && !item.m_Unlocked;
    };
    return static_cast<int>(std::count_if(m_Characters.begin(), m_Characters.end(), isLockedPremium));
}

void cCharacterManager::RecalculateNumUnlockedCharacters() {
    // Starting again from zero keeps repeated calls from counting a character twice.
    m_NumUnlockedCharacters = 0;
    m_NumUnlockedPremiumCharacters = 0;
    for (cCharacterItem& character : m_Characters) {
        if (!IsOwned(character.m_StoreItemID))
            continue;
        character.m_Unlocked = true;
        ++m_NumUnlockedCharacters;
        if (character.m_bPremiumCharacter)
            ++m_NumUnlockedPremiumCharacters;
    }

    bool changed = false;
    // The starter counts as one, so the first gained character brings the total to 2 and completes
    // this achievement.
    if (m_NumUnlockedCharacters > 1)
        changed |= Hub()->m_Achievements()->Complete(eAchievements::UNLOCK_A_CHARACTER);
    if (m_NumUnlockedPremiumCharacters > 0)
        changed |= Hub()->m_Achievements()->Complete(eAchievements::UNLOCK_A_PREMIUM_CHARACTER);
    ProcessCharacterUnlockAchievements(changed);
}

// Takes in whether the caller completed anything, so that one submission covers both sets of
// achievements. The threshold of 15 includes the starter, so it is met after 14 more characters.
void cCharacterManager::ProcessCharacterUnlockAchievements(bool changed) {
    const auto achievements = Hub()->m_Achievements();
    if (m_NumUnlockedCharacters >= CHARACTERS_FOR_ACHIEVEMENT)
        changed |= achievements->Complete(eAchievements::UNLOCK_15_CHARACTERS);
    if (m_NumUnlockedCharacters == GetNumOfCharacters() && cSaveDataComponent_Player::Record().HasUnlockedAllBoards())
        changed |= achievements->Complete(eAchievements::UNLOCK_ALL_CHARACTERS_AND_BOARDS);
    if (changed)
        achievements->SubmitAchievements();
}

void cCharacterManager::IncreaseNumUnlockedCharacters(const std::string& /*storeItemID*/) {
    RecalculateNumUnlockedCharacters();
    if (const auto ui = Hub()->m_UIManager) {
        ui->ShowPage(ePage::SHARE_CHARACTER_UNLOCK);
        ui->HidePage(ePage::CHARACTER_SELECT);
    }
}

// Gaining characters

void cCharacterManager::GiveCharacterForFree(const std::string& storeItemID, const std::string& reason) {
    if (IsOwned(storeItemID))
        return;
    // Set before the gift, because the balance announcement compares against it and may arrive
    // during the call.
    m_LastWaitingCharacterID = storeItemID;
    Hub()->m_StoreManager()->GiveItemForFree(storeItemID, 1, reason, false);
    m_LastAwardedCharacterID = storeItemID;
    m_CharactersToRefresh.push_back(storeItemID);
    IncreaseNumUnlockedCharacters(storeItemID);
}

void cCharacterManager::PurchaseCharacter(const std::string& storeItemID) {
    // A repeated tap does nothing while a purchase is pending. The waiting flag is raised by the
    // PurchaseStarted callback, not here.
    if (m_WaitingForPurchaseToComplete || IsOwned(storeItemID))
        return;
    m_LastAttemptedPurchaseID = m_LastWaitingCharacterID = storeItemID;
    Hub()->m_StoreManager()->StartPurchaseItem(
        storeItemID, true, [this] { PurchaseStarted(); }, [this] { PurchaseSuccess(); }, [this] { PurchaseFailed(); });
}

void cCharacterManager::PurchaseSuccess() {
    m_WaitingForPurchaseToComplete = false;
    // Moves the attempted id into both fields and empties it. Setting the waiting id again lets a
    // balance announced after this callback still equip the character.
    m_LastAwardedCharacterID = m_LastWaitingCharacterID = std::exchange(m_LastAttemptedPurchaseID, {});
    // Checked before IncreaseNumUnlockedCharacters, which hides the character screen and would
    // make this test fail.
    if (const auto ui = Hub()->m_UIManager; ui && ui->IsPageActive(ePage::CHARACTER_SELECT))
        m_BlockInsterstitalOnClose = true;
    IncreaseNumUnlockedCharacters(m_LastAwardedCharacterID);
    m_CharactersToRefresh.push_back(m_LastAwardedCharacterID);
}

// Forgets the awaited id, so that a later balance for that character does not equip it unasked.
void cCharacterManager::PurchaseFailed() {
    m_WaitingForPurchaseToComplete = false;
    m_LastAttemptedPurchaseID.clear();
    m_LastWaitingCharacterID.clear();
}

// The character screen

void cCharacterManager::EnterCharacterScreen() {
    m_BlockInsterstitalOnClose = false;
    m_CharactersToRefresh.clear();
}

void cCharacterManager::ShowInterstitalOnExitCharacterSelectScreen() {
    // Reads and resets the block in one step, so a purchase suppresses the advert for one exit
    // only.
    if (!std::exchange(m_BlockInsterstitalOnClose, false) && AdFrameworkManager::m_Instance)
        AdFrameworkManager::m_Instance->ShowInterstitial("CharSelect");
}
