/*
 * Turns statistics into claimable boards. While a tier is open, its statistics are written to the
 * player record, and ProcessTrackedUnlocks later moves locked boards that meet their criterion to
 * unclaimed. Criteria and rewards sit in the tier data, where remote data can replace them. Tier,
 * board and statistic are converted into one another by arithmetic, so the order of the enums
 * matters to saved data. The equipped board is one number, held here and in the record, while the
 * flags for tiers already seen are kept in Prefs.
 */
#include "game/progression/cSnowboardUnlockManager.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "framework/remotedata/cRemoteData.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "framework/savedata/cSaveDataManager.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "platform/localisation/Localisation.h"
#include "ui/screens/cBoardTierSetup.h"
#include "ui/screens/cGoalCalloutPopupTitleScreen.h"

#include <algorithm>

using namespace engine;
using namespace Vantor::RemoteData;
using platform::Localisation;
using Vantor::SaveData::cSaveDataManager;
using Player = cSaveDataComponent_Player;
using eTier = cSnowboardUnlockManager::eTier;
using eBoard = cSnowboardUnlockManager::eBoard;
using eStats = cSnowboardUnlockManager::eStats;

namespace {

constexpr const char* REMOTE_SET = "tweakables";
constexpr int BOARDS_PER_TIER = static_cast<int>(eBoard::COUNT);

// Indexed by tier number, so the order must follow eTier.
constexpr std::array TIER_NAME_TERMS{"UI/BoardStore/Bronze", "UI/BoardStore/Silver", "UI/BoardStore/Gold",
                                     "UI/BoardStore/Platinum", "UI/BoardStore/Diamond"};

std::string TierSeenKey(eTier tier) {
    // The key is built from the enumerator's name, so renaming a tier would lose its stored flag.
    return "PREFS_KEY_SEEN_UNLOCKED_TIER_" + EnumName(tier);
}

bool IsLocked(eTier tier, eBoard board) {
    // An unclaimed board is no longer locked, which keeps it from being earned twice.
    return Player::Record().GetBoardUnlockedState(tier, board) == Player::eBoardState::LOCKED;
}

} // namespace

void cSnowboardUnlockManager::OnCreate() {
    // Bronze gets no key because WasTierSeen answers true for it without looking. Writing 0 only
    // where the key is absent preserves a tier already marked as seen.
    for (const eTier tier : TIERS)
        if (tier != eTier::BRONZE && !Prefs::Has(TierSeenKey(tier)))
            Prefs::SetInt(TierSeenKey(tier), 0);
    Prefs::Save();
    Hub()->m_SnowboardUnlockManager = this;
    m_nBoardEquipped = Player::Record().GetEquippedSnowboard();
}

void cSnowboardUnlockManager::OnStart() {
    cRemoteDataManager::RegisterComponent(this, &cSnowboardUnlockManager::OnRemoteData, REMOTE_SET);
    // Picks up boards whose statistics already meet their criterion when the component starts.
    ProcessTrackedUnlocks();
}

void cSnowboardUnlockManager::OnDestroy() {
    // Undoes the registration in OnStart, so that no callback is left pointing at a destroyed
    // component.
    cRemoteDataManager::UnregisterComponent(this);
}

void cSnowboardUnlockManager::OnRemoteData(cRemoteData& data, const std::string& setName) {
    if (setName != REMOTE_SET)
        return;
    const auto root = data.GetNodeFromXML(REMOTE_SET);
    const auto read = [&](const std::string& key, int& value) {
        // Negative numbers become 0, so -5 as a criterion is stored as 0, which a statistic of 0
        // already meets.
        value = std::max(0, data.GetIntFromXml(key, root, value));
    };
    for (const eTier tier : TIERS) {
        sTierData& tierData = m_TierData[static_cast<size_t>(tier)];
        const std::string tierKey = "Tier" + EnumName(tier);
        // Bronze is open whatever its criterion, so none is read for it.
        if (tier != eTier::BRONZE)
            read(tierKey + "_UnlockCriteria", tierData.m_nCharactersToUnlock);
        for (const eBoard board : BOARDS) {
            sBoard& boardData = tierData.m_Boards[static_cast<size_t>(board)];
            const std::string boardKey = tierKey + "_Board" + EnumName(board);
            read(boardKey + "_RewardValue", boardData.m_nReward);
            read(boardKey + "_UnlockCriteria", boardData.m_nUnlockCritieria);
        }
    }
}

// Tiers

bool cSnowboardUnlockManager::IsTierUnlocked(eTier tier) const {
    // Bronze is answered before any characters are counted. Other values must be real tiers, as
    // GetTierData throws on NOT_SET.
    return tier == eTier::BRONZE || GetCharactersMissing(tier) == 0;
}

int cSnowboardUnlockManager::GetCharactersMissing(eTier tier) const {
    const sTierData& data = GetTierData(tier);
    const auto characters = Hub()->m_CharacterManager;
    const int owned = data.m_bUnlockForPremiumCharacters ? characters->GetNumUnlockedPremiumCharacters()
                                                         : characters->GetNumUnlockedCharacters(true);
    // Needing 10 with 7 owned gives 3; with 12 owned it gives 0 rather than -2, which is what
    // IsTierUnlocked compares with.
    return std::max(0, data.m_nCharactersToUnlock - owned);
}

bool cSnowboardUnlockManager::WasTierSeen(eTier tier) const {
    // The comparison also takes in NOT_SET, which therefore counts as seen and never reaches the
    // key lookup.
    return tier <= eTier::BRONZE || Prefs::GetInt(TierSeenKey(tier)) > 0;
}

void cSnowboardUnlockManager::SetTierSeenAfterUnlock(eTier tier) {
    // Spares a write to Prefs on repeated calls. Whether the tier is open is for the caller to
    // check.
    if (WasTierSeen(tier))
        return;
    Prefs::SetInt(TierSeenKey(tier), 1);
    Prefs::Save();
}

// Earning boards

bool cSnowboardUnlockManager::IsAnyBoardUnclaimed() const {
    return std::any_of(TIERS.begin(), TIERS.end(), [this](eTier tier) {
        // Bronze always counts as seen, so it can raise the badge only through an unclaimed board.
        return IsTierUnlocked(tier) && (!WasTierSeen(tier) || FindUnclaimedBoard(tier) != eBoard::NOT_SET);
    });
}

eTier cSnowboardUnlockManager::ChooseTierForBoardStoreTutorial() const {
    for (const eTier tier : TIERS)
        if (IsTierUnlocked(tier) && FindUnclaimedBoard(tier) != eBoard::NOT_SET)
            return tier;
    return eTier::NOT_SET;
}

eBoard cSnowboardUnlockManager::FindUnclaimedBoard(eTier tier) const {
    for (const eBoard board : BOARDS)
        if (Player::Record().GetBoardUnlockedState(tier, board) == Player::eBoardState::UNCLAIMED)
            return board;
    return eBoard::NOT_SET;
}

void cSnowboardUnlockManager::GetLockedBoards(std::vector<sTierAndBoard>& boards) const {
    // The caller's vector is emptied first, then filled in ascending order of tier and, within a
    // tier, of board.
    boards.clear();
    for (const eTier tier : TIERS)
        for (const eBoard board : BOARDS)
            if (IsTierUnlocked(tier) && IsLocked(tier, board))
                boards.push_back({tier, board});
}

void cSnowboardUnlockManager::ProcessTrackedUnlocks() {
    std::vector<sTierAndBoard> earned;
    GetLockedBoards(earned);
    // ProcessBoardUnlock only tests and changes nothing; the states change in the loop below, for
    // the boards that remain.
    std::erase_if(earned, [this](sTierAndBoard board) { return !ProcessBoardUnlock(board.m_Tier, board.m_Board); });
    if (earned.empty())
        return;

    for (const auto [tier, board] : earned) {
        Player::Record().SetBoardUnlocked(tier, board, Player::eBoardState::UNCLAIMED, false);
        Player::Record().ProcessBoardUnlockAchievements(tier);
        if (const auto analytics = Hub()->m_AnalyticsManager())
            analytics->LogUnlockSnowboard(GetBoardName(tier, board));
    }
    // The last board may be all that a complete roster was waiting for.
    Hub()->m_CharacterManager->ProcessCharacterUnlockAchievements(false);
    // The list is in ascending order, so when several boards are earned together the popup gets
    // the one from the highest tier.
    if (m_GoalCalloutPopupTitleScreen)
        m_GoalCalloutPopupTitleScreen->SetReady(earned.back());
    // One save covers all the boards of this pass, and a pass that earns none returns before it.
    cSaveDataManager::GetInstance()->SaveGame();
}

bool cSnowboardUnlockManager::ProcessBoardUnlock(eTier tier, eBoard board) const {
    // Reaching the criterion exactly is enough: 100 of 100 passes, 99 does not.
    return Player::Record().GetBoardUnlockStat(GetTrackedStat({tier, board})) >=
           GetBoard({tier, board}).m_nUnlockCritieria;
}

void cSnowboardUnlockManager::CheckShareSnowboardsUnlock() {
    const auto characters = Hub()->m_CharacterManager;
    if (characters->GetNumUnlockedCharacters(true) < characters->GetNumOfCharacters())
        return;
    // A copy, not a reference, so that the comparison below can tell whether either call changed
    // anything.
    const auto before = Player::Record().m_BoardUnlockStats;
    TrySetTrackedStat(eStats::BRONZE_2_CHARACTER_SHARE, 1, true);
    // Refused while silver is closed, and tried again on the next call.
    TrySetTrackedStat(eStats::SILVER_2_CHARACTER_SHARE, 1, true);
    // The title asks every few seconds.
    if (Player::Record().m_BoardUnlockStats != before)
        cSaveDataManager::GetInstance()->SaveGame();
}

// Statistics

eStats cSnowboardUnlockManager::GetTrackedStat(sTierAndBoard board) {
    // GOLD is 2 and RIGHT is 2, so 2 * 3 + 2 gives 8, which is GOLD_3_HIT_RAMPS. The pair must be
    // a real board.
    return static_cast<eStats>(static_cast<int>(board.m_Tier) * BOARDS_PER_TIER + static_cast<int>(board.m_Board));
}

bool cSnowboardUnlockManager::TryGetTierAndBoardFromStat(eStats stat, sTierAndBoard& board) {
    const int index = static_cast<int>(stat);
    // The reverse of GetTrackedStat: 8 / 3 is tier 2 and 8 % 3 is board 2. MAX_STATS, 45, gives
    // tier 15 and so false, but the output is overwritten even then.
    board = {static_cast<eTier>(index / BOARDS_PER_TIER), static_cast<eBoard>(index % BOARDS_PER_TIER)};
    return board.IsBoard();
}

bool cSnowboardUnlockManager::IsTrackedStatCumulative(eStats stat) {
    return std::count(m_StatsCumulative.begin(), m_StatsCumulative.end(), stat) > 0;
}

bool cSnowboardUnlockManager::IsStatTracked(eStats stat) const {
    sTierAndBoard board;
    // The pair is checked first because IsTierUnlocked would throw on a tier out of range.
    return TryGetTierAndBoardFromStat(stat, board) && IsTierUnlocked(board.m_Tier);
}

bool cSnowboardUnlockManager::TryIncreaseTrackedStat(eStats stat, int amount) {
    // Progress made while the tier is closed is dropped, not held for later; false tells the
    // caller so.
    if (!IsStatTracked(stat))
        return false;
    Player::Record().InreaseBoardUnlockStats(stat, amount);
    return true;
}

bool cSnowboardUnlockManager::TrySetTrackedStat(eStats stat, int value, bool useMax) {
    if (!IsStatTracked(stat))
        return false;
    Player::Record().SetBoardUnlockStats(stat, value, useMax);
    return true;
}

int cSnowboardUnlockManager::GetRemainingCriteria(sTierAndBoard board) const {
    const int criterion = GetBoard(board).m_nUnlockCritieria;
    const eStats stat = GetTrackedStat(board);
    // For a cumulative criterion of 500, a statistic of 320 leaves 180, and 600 is clamped to 500
    // and leaves 0. Any other statistic shows the full 500.
    return IsTrackedStatCumulative(stat) ? criterion - Clamp(Player::Record().GetBoardUnlockStat(stat), 0, criterion)
                                         : criterion;
}

// Board data

const cSnowboardUnlockManager::sBoard& cSnowboardUnlockManager::GetBoard(sTierAndBoard board) const {
    // Both lookups are checked and throw on NOT_SET, so callers pass a real board or test for one
    // first.
    return GetTierData(board.m_Tier).m_Boards.at(static_cast<size_t>(board.m_Board));
}

std::string cSnowboardUnlockManager::GetTierName(int tier) {
    // The cast turns a negative tier into a huge number, so one comparison covers both ends of the
    // range.
    if (static_cast<size_t>(tier) < TIER_NAME_TERMS.size())
        return Localisation::Get(TIER_NAME_TERMS[tier]);
    Log::Error("Trying to get tier name for tier -> {}", tier);
    return "Wrong tier number... :(";
}

std::string cSnowboardUnlockManager::GetTierUnlockCriteria(eTier tier) const {
    return Localisation::Get(GetTierData(tier).m_bUnlockForPremiumCharacters
                                 ? "UI/BoardStore/Tier_Premium_Unlock_Criteria"
                                 : "UI/BoardStore/Tier_Unlock_Criteria");
}

std::string cSnowboardUnlockManager::GetBoardUnlockCriteria(eTier tier, eBoard board) {
    if (!sTierAndBoard{tier, board}.IsBoard())
        return {};
    // Both sharing boards have one term.
    if (GetTrackedStat({tier, board}) == eStats::SILVER_2_CHARACTER_SHARE)
        tier = eTier::BRONZE;
    // Terms count from 1 where the enums count from 0: GOLD and RIGHT read Tier_3_Board_3, and the
    // silver sharing board reads Tier_1_Board_2.
    return Localisation::Get(fmt::format("UI/BoardStore/Tier_{}_Board_{}_Criteria", static_cast<int>(tier) + 1,
                                         static_cast<int>(board) + 1));
}

// The equipped board

cSnowboardUnlockManager::sTierAndBoard cSnowboardUnlockManager::DecodeBoard(int code) {
    // Without this, -1 / 1000 would be 0 and the default board would decode as a bronze one. The
    // code 2001 gives GOLD and MIDDLE.
    if (code < 0)
        return {};
    return {static_cast<eTier>(code / EQUIPPED_MUTLIPLIER), static_cast<eBoard>(code % EQUIPPED_MUTLIPLIER)};
}

void cSnowboardUnlockManager::EquipBoard(eTier tier, eBoard board) {
    // The inverse of DecodeBoard, so it needs a real tier and board. The member and the record are
    // set together, since OnCreate reads the choice back from the record.
    m_nBoardEquipped = static_cast<int>(tier) * EQUIPPED_MUTLIPLIER + static_cast<int>(board);
    Player::Record().SetEquippedSnowboard(m_nBoardEquipped);
    cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::SNOWBOARD_EQUIP);
}

bool cSnowboardUnlockManager::IsBoardEquipped(eTier tier, eBoard board) const {
    // The default board decodes to the NOT_SET pair, so without the sign test it would match an
    // argument of NOT_SET and NOT_SET.
    return m_nBoardEquipped >= 0 && GetEquippedBoardAndTier() == sTierAndBoard{tier, board};
}

const Template& cSnowboardUnlockManager::GetEquippedBoardObject() const {
    // The sign is tested first because looking up the NOT_SET pair would throw.
    return m_nBoardEquipped < 0 ? m_DefaultBoardModel : GetBoardObject(GetEquippedBoardAndTier());
}

// The board store

void cSnowboardUnlockManager::SetStoreButtonsLocked(bool locked) {
    for (const auto& row : m_BoardTierSetup)
        if (row)
            row->SetButtonsLocked(locked);
}

void cSnowboardUnlockManager::RefreshBoardUI(eTier tier, eBoard board) {
    // IsBoard keeps the index inside the array; the tier's row must already have registered.
    if (sTierAndBoard{tier, board}.IsBoard())
        m_BoardTierSetup[static_cast<size_t>(tier)]->RefreshBoardUI(board);
}
