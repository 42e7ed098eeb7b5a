/*
 * Keeps the player's record within its legal ranges and ties its changes to saving and
 * achievements. Board states sit in one array per tier, and the TIERS table pairs each array with
 * its achievement, so lookups, counts and load repairs share one path. Earning a board takes two
 * steps in order: SetBoardUnlocked stores the state, then ProcessBoardUnlockAchievements counts
 * the arrays. Loaded values are repaired field by field, except for the offer's date, which is
 * checked whenever it is read.
 */
#include "game/progression/save/cSaveDataComponent_Player.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/math/Math.h"
#include "framework/savedata/cSaveDataComponent_Achievements.h"
#include "framework/savedata/cSaveDataManager.h"
#include "game/progression/VantStore.h"

#include <algorithm>

using namespace engine;
using namespace Vantor::SaveData;
using Player = cSaveDataComponent_Player::cSaveDataPlayer;
using eAchievements = cSaveDataComponent_Achievements::eAchievements;
using eBoardState = cSaveDataComponent_Player::eBoardState;

namespace {

// Kept in the preferences, apart from the save record, so ResetData does not touch it.
constexpr const char* FIRST_BOOT_TIME_KEY = "FirstBootTime";
constexpr int BOARDS_FOR_ACHIEVEMENT = 8;

// A pointer to member names the array without naming a record, so one constant table serves
// whichever record applies it with `this->*`.
struct sTier {
    Player::Boards Player::*m_Boards;
    eAchievements m_AllEarned;
};

// A tier's numeric value is its position here. Reordering the rows would make FindTier hand out
// another tier's boards and achievement.
constexpr std::array<sTier, 5> TIERS{{
    {&Player::m_BronzeSnowboardsOwned, eAchievements::UNLOCK_ALL_BRONZE_BOARDS},
    {&Player::m_SilverSnowboardsOwned, eAchievements::UNLOCK_ALL_SILVER_BOARDS},
    {&Player::m_GoldSnowboardsOwned, eAchievements::UNLOCK_ALL_GOLD_BOARDS},
    {&Player::m_PlatinumSnowboardsOwned, eAchievements::UNLOCK_ALL_PLATINUM_BOARDS},
    {&Player::m_DiamondSnowboardsOwned, eAchievements::UNLOCK_ALL_DIAMOND_BOARDS},
}};

// Null for a tier outside the table. A negative value becomes a huge size_t, so the one comparison
// rejects it too.
const sTier* FindTier(Player::eTier tier) {
    const auto index = static_cast<size_t>(tier);
    return index < TIERS.size() ? &TIERS[index] : nullptr;
}

// UNCLAIMED and UNLOCKED both count, as only LOCKED is subtracted: states {0, 1, 2} give 3 - 1 =
// 2.
size_t CountEarned(const Player::Boards& boards) {
    return boards.size() - std::count(boards.begin(), boards.end(), static_cast<int>(eBoardState::LOCKED));
}

// The named settings run from 2 to 6 and the limit is 7, so an accepted value always fits the 50
// slots. Values 0 and 1 pass as well, although they have no name.
bool IsSetting(cSaveDataComponent_Player::ePlayerSettings setting) {
    return static_cast<size_t>(setting) <
           static_cast<size_t>(cSaveDataComponent_Player::ePlayerSettings::PLAYER_SETTINGS_COUNT);
}

/// The roster is in the catalogue's order, and only a character that costs gems is ever offered.
bool CanBeOffered(int rosterIndex) {
    using Vantor::Store::VantStore;
    // The -1 for "none" converts to the largest size_t and is turned away here, before it can
    // index the array.
    if (static_cast<size_t>(rosterIndex) >= VantStore::CHARACTER_GOODS.size())
        return false;
    const auto& price = VantStore::CHARACTER_GOODS[rosterIndex].m_Price;
    return price && price->m_ItemID == VantStore::GEMS_CURRENCY_ITEM_ID;
}

void SaveGame() {
    cSaveDataManager::GetInstance()->SaveGame();
}

} // namespace

// The key is written only while it is absent, so later loads keep the time of the first one.
void cSaveDataComponent_Player::AfterLoad() {
    if (!Prefs::Has(FIRST_BOOT_TIME_KEY))
        Prefs::SetString(FIRST_BOOT_TIME_KEY, Clock::LocalNow().ToString());
}

// The integers are listed by address, so the list refers to this very record and must not outlive
// it.
std::vector<platform::nrbf::Member> Player::Members() {
    return {{"m_PlayerSettings", m_PlayerSettings},
            {"m_BronzeSnowboardsOwned", m_BronzeSnowboardsOwned},
            {"m_SilverSnowboardsOwned", m_SilverSnowboardsOwned},
            {"m_GoldSnowboardsOwned", m_GoldSnowboardsOwned},
            {"m_PlatinumSnowboardsOwned", m_PlatinumSnowboardsOwned},
            {"m_DiamondSnowboardsOwned", m_DiamondSnowboardsOwned},
            {"m_BoardUnlockStats", m_BoardUnlockStats},
            {"m_HighScore", &m_HighScore},
            {"m_LastFreeGiftGiven", &m_LastFreeGiftGiven},
            {"m_LastFreeGiftIndex", &m_LastFreeGiftIndex},
            {"m_FreeGiftsRecieved", &m_FreeGiftsRecieved},
            {"m_nFreeGemsThreshold", &m_nFreeGemsThreshold},
            {"m_nFreeGemsGameCount", &m_nFreeGemsGameCount},
            {"m_EquippedSnowboard", &m_EquippedSnowboard},
            {"m_PremiumOfferYear", &m_PremiumOfferYear},
            {"m_PremiumOfferMonth", &m_PremiumOfferMonth},
            {"m_PremiumOfferDay", &m_PremiumOfferDay},
            {"m_PremiumOfferHour", &m_PremiumOfferHour},
            {"m_PremiumOfferMinute", &m_PremiumOfferMinute},
            {"m_PremiumOfferSecond", &m_PremiumOfferSecond},
            {"m_PremiumOffersBought", &m_PremiumOffersBought},
            {"m_PremiumOfferCharacter", &m_PremiumOfferCharacter},
            {"m_PreviousPremiumOfferCharacter", &m_PreviousPremiumOfferCharacter},
            {"m_PremiumPickupSpawnChance", &m_PremiumPickupSpawnChance}};
}

// One bad value costs only its own field, not the whole record. m_LastFreeGiftGiven is left alone,
// because a time wrapped to 32 bits may rightly be negative.
void Player::DropImpossibleValues() {
    if (!cSnowboardUnlockManager::DecodeBoard(m_EquippedSnowboard).IsBoard())
        m_EquippedSnowboard = -1;
    for (int* character : {&m_PremiumOfferCharacter, &m_PreviousPremiumOfferCharacter})
        if (!CanBeOffered(*character))
            *character = -1;
    // GetBoardUnlockedState casts these integers straight to eBoardState and relies on the range 0
    // to 2: a loaded 7 becomes 2, a loaded -4 becomes 0.
    for (const sTier& tier : TIERS)
        for (int& state : this->*tier.m_Boards)
            state = Clamp(state, static_cast<int>(eBoardState::LOCKED), static_cast<int>(eBoardState::UNLOCKED));
    // Passing the value through its own setter applies the clamp, so a loaded 250 becomes 100.
    SetPremiumSpawnPickupChance(GetPremiumSpawnPickupChance());
    // Counts and scores only ever rise from 0, and below that -1 alone stands for "none".
    for (int* count : {&m_HighScore, &m_FreeGiftsRecieved, &m_nFreeGemsGameCount, &m_PremiumOffersBought})
        *count = std::max(*count, 0);
    for (int& stat : m_BoardUnlockStats)
        stat = std::max(stat, 0);
    for (int* noneOrCount : {&m_LastFreeGiftIndex, &m_nFreeGemsThreshold})
        *noneOrCount = std::max(*noneOrCount, -1);
}

// The range test comes first and short-circuits, so an unknown setting reads as false without
// touching the array.
bool Player::GetPlayerSetting(ePlayerSettings setting) const {
    return IsSetting(setting) && m_PlayerSettings[static_cast<size_t>(setting)];
}

// An unknown setting is dropped without a save.
void Player::SetPlayerSetting(ePlayerSettings setting, bool value) {
    if (!IsSetting(setting))
        return;
    m_PlayerSettings[static_cast<size_t>(setting)] = value;
    SaveGame();
}

// Equalling the best score is not a new record, and with a start value of 0 neither is a first
// score of 0. The result tells the caller whether there is something new to save.
bool Player::TrySetHighScore(int score) {
    if (score <= m_HighScore)
        return false;
    m_HighScore = score;
    return true;
}

// Example: a gift at 2147483658 is stored as -2147483638. Ten seconds later the difference is
// 4294967306, which narrows to 10. Before the first gift the stored time is -1, so the elapsed
// seconds are the clock's reading plus 1.
Player::sLastFreeGift Player::GetLastFreeGiftData() const {
    // Narrowing wraps, so the difference stays right after 2038.
    return {m_LastFreeGiftGiven, static_cast<int>(Clock::UnixSeconds() - m_LastFreeGiftGiven), m_LastFreeGiftIndex};
}

// Index and time are both set before the save, so the file never pairs a new index with an old
// time.
void Player::SetLastFreeGiftData(int lastIndex) {
    m_LastFreeGiftIndex = lastIndex;
    m_LastFreeGiftGiven = static_cast<int>(Clock::UnixSeconds());
    SaveGame();
}

// A count that wrapped to a negative number would be set to 0 by DropImpossibleValues on a later
// load, hence the saturating add.
void Player::IncreaseFreeGiftRecieved() {
    m_FreeGiftsRecieved = SaturatingAdd(m_FreeGiftsRecieved, 1);
}

void Player::IncreaseFreeGemsGameCount() {
    m_nFreeGemsGameCount = SaturatingAdd(m_nFreeGemsGameCount, 1);
}

// The code is stored as given; DropImpossibleValues is where it gets checked.
void Player::SetEquippedSnowboard(int boardCode) {
    m_EquippedSnowboard = boardCode;
    SaveGame();
}

// An unknown tier changes no array, yet the steps below still run. A board outside the tier's
// three makes `at` throw. Passing false for `save` lets a caller set several boards and write the
// file once.
void Player::SetBoardUnlocked(eTier tier, eBoard board, eBoardState state, bool save) {
    if (const sTier* found = FindTier(tier))
        (this->*found->m_Boards).at(static_cast<size_t>(board)) = static_cast<int>(state);
    // Earning the board triggers this, not claiming it: the later change to UNLOCKED does not pass
    // the test.
    if (tier == eTier::BRONZE && state == eBoardState::UNCLAIMED) {
        const auto achievements = cSaveDataComponent_Achievements::GetInstance();
        if (achievements->Complete(eAchievements::UNLOCK_A_BOARD))
            achievements->SubmitAchievements();
    }
    if (save)
        SaveGame();
}

// An unknown tier is logged and reads as LOCKED, so it never looks owned.
eBoardState Player::GetBoardUnlockedState(eTier tier, eBoard board) const {
    if (const sTier* found = FindTier(tier))
        return static_cast<eBoardState>((this->*found->m_Boards).at(static_cast<size_t>(board)));
    Log::Error("Getting board unlocked state failed: {}  {}", EnumName(tier), EnumName(board));
    return eBoardState::LOCKED;
}

// Works from the stored arrays, so the new state must be set beforehand. One board can complete
// several achievements at once; `changed` gathers them into a single submission.
void Player::ProcessBoardUnlockAchievements(eTier tier) {
    const auto achievements = cSaveDataComponent_Achievements::GetInstance();
    bool changed = false;
    // Only the tier passed in is tested for being full, so the call must name the tier whose board
    // was just earned.
    if (const sTier* found = FindTier(tier); found && CountEarned(this->*found->m_Boards) == m_NumSnowboards)
        changed |= achievements->Complete(found->m_AllEarned);
    if (GetNumberBoardsUnlocked() >= BOARDS_FOR_ACHIEVEMENT)
        changed |= achievements->Complete(eAchievements::UNLOCK_8_BOARDS);
    if (HasUnlockedAllBoards())
        changed |= achievements->Complete(eAchievements::UNLOCK_ALL_BOARDS);
    if (changed)
        achievements->SubmitAchievements();
}

// Bronze {2, 1, 0} and silver {1, 0, 0} with the rest locked give 2 + 1 = 3.
int Player::GetNumberBoardsUnlocked() const {
    size_t count = 0;
    for (const sTier& tier : TIERS)
        count += CountEarned(this->*tier.m_Boards);
    return static_cast<int>(count);
}

// Five tiers of three boards make 15, and the total follows the table if a tier is added.
bool Player::HasUnlockedAllBoards() const {
    return GetNumberBoardsUnlocked() == static_cast<int>(TIERS.size() * m_NumSnowboards);
}

// Stores with `useMax` off, so a negative amount can lower the value; with it on, such a change
// would be lost.
void Player::InreaseBoardUnlockStats(eStats stat, int amount) {
    SetBoardUnlockStats(stat, SaturatingAdd(GetBoardUnlockStat(stat), amount), false);
}

// With 12 stored and 9 passed in, `useMax` keeps 12; without it 9 replaces 12.
void Player::SetBoardUnlockStats(eStats stat, int value, bool useMax) {
    int& stored = m_BoardUnlockStats.at(static_cast<size_t>(stat));
    stored = useMax ? std::max(stored, value) : value;
}

void Player::IncreaseOffersBought(int count) {
    m_PremiumOffersBought = SaturatingAdd(m_PremiumOffersBought, count);
}

// A fresh record holds -1 in all six parts, which form no valid date, so it reads as ZERO_DATE.
// One bad part discards the whole date.
DateTime Player::GetOfferStartDate() const {
    const DateTime date{m_PremiumOfferYear, m_PremiumOfferMonth,  m_PremiumOfferDay,
                        m_PremiumOfferHour, m_PremiumOfferMinute, m_PremiumOfferSecond};
    return date.IsValid() ? date : ZERO_DATE;
}

// All six parts are in place before the save, so the file never holds a mix of two dates.
void Player::SetOfferStartDate(const DateTime& date) {
    m_PremiumOfferYear = date.year;
    m_PremiumOfferMonth = date.month;
    m_PremiumOfferDay = date.day;
    m_PremiumOfferHour = date.hour;
    m_PremiumOfferMinute = date.minute;
    m_PremiumOfferSecond = date.second;
    SaveGame();
}

// The clamp bounds the stored chance: 130 becomes 100 and -5 becomes 0.
void Player::SetPremiumSpawnPickupChance(float percent) {
    m_PremiumPickupSpawnChance = Clamp(ToInt(percent), 0, 100);
}

// Starts from the stored whole percent, so fractions do not carry over between calls. From 95,
// adding 10 stops at 100.
void Player::IncreasePremiumSpawnPickupChance(float amount) {
    SetPremiumSpawnPickupChance(GetPremiumSpawnPickupChance() + amount);
}
