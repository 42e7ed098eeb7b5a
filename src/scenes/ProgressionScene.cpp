/*
 * Creates the store, the saved data and the managers of riders, boards and gifts, and fills them
 * from tables. It runs in two stages: BuildSavedState belongs to the loader scene and marks its
 * objects to outlast it, so that the store and the saves are there when BuildProgression runs in
 * the main scene. Riders, boards and gifts are all found by their position, which makes the order
 * of the tables part of the data.
 */
#include "scenes/ProgressionScene.h"

#include "engine/core/Object.h"
#include "engine/ui/Icons.h"
#include "framework/savedata/cSaveDataComponent_Achievements.h"
#include "framework/savedata/cSaveDataManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cFreeGiftManager.h"
#include "game/progression/cPremiumPickupManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "scenes/RiderModels.h"
#include "ui/cDontDestroyOnLoad.h"
#include "ui/widgets/cUI_3D_ObjectsPool.h"

using namespace engine;
using namespace RiderModels;
using Vantor::Store::VantStore;

namespace {

// What the criterion counts depends on the goal's place in the table below: in the first tier 1500
// is points, 1 is a share and 10 is runs.
struct sGoal {
    int m_Criterion;
    int m_Gems;
};

// The number of characters that opens the tier, and whether it is meant for premium ones. The
// numbers need not rise: the last tier asks for 2, with the premium flag set.
struct sTier {
    int m_Characters;
    bool m_bPremium;
    std::array<sGoal, 3> m_Goals;
};

// clang-format off
constexpr std::array<sTier, 5> TIERS{{
    //            points in all        a share          runs
    {0,  false, {{{1500, 10},          {1, 10},         {10, 15}}}},
    //            rails in a run       a share          tricks in all
    {3,  false, {{{8, 15},             {1, 15},         {40, 20}}}},
    //            new best scores      gifts            ramps in all
    {7,  false, {{{3, 20},             {8, 25},         {60, 25}}}},
    //            multiplier in a run  gates in all     rails in all
    {14, false, {{{8, 30},             {75, 30},        {200, 35}}}},
    //            points in a run      jumps landed     duplicates won
    {2,  true,  {{{15000, 40},         {50, 45},        {2, 50}}}},
}};
// clang-format on

void AddRoster(Object& managers) {
    auto& characters = managers.Add<cCharacterManager>();
    // The riders keep the order of the roster, and BuildGameFlow names the first premium offer by
    // its place there, so a rider put in before that one shifts it.
    for (const sRider& rider : Roster()) {
        characters.m_Characters.push_back({.m_StoreItemID = std::string(rider.m_StoreItemId),
                                           .m_CharacterModel = Rider(rider.m_StoreItemId),
                                           .m_bPremiumCharacter = rider.IsPremium(),
                                           .m_Theme = rider.m_Theme,
                                           .m_LockerIconModel = Portrait(rider.m_StoreItemId),
                                           .m_bLargeHead = rider.m_bLargeHead});
    }
}

void AddBoards(Object& managers) {
    auto& boards = managers.Add<cSnowboardUnlockManager>();
    boards.m_DefaultBoardModel = DefaultBoard();
    // Tier and slot, both from 0, pick the goal, the name and the model alike: tier 1, slot 2 gets
    // 40 tricks for 20 gems. The at calls throw if the manager has fewer tiers than the table, or
    // a tier more boards than goals.
    for (int tier = 0; tier < std::ssize(TIERS); ++tier) {
        auto& data = boards.m_TierData.at(tier);
        data.m_nCharactersToUnlock = TIERS[tier].m_Characters;
        data.m_bUnlockForPremiumCharacters = TIERS[tier].m_bPremium;
        for (int slot = 0; slot < std::ssize(data.m_Boards); ++slot) {
            const sGoal goal = TIERS[tier].m_Goals.at(slot);
            data.m_Boards[slot] = {.m_Name = std::string(BoardName(tier, slot)),
                                   .m_nReward = goal.m_Gems,
                                   .m_nUnlockCritieria = goal.m_Criterion,
                                   .m_Model = Board(tier, slot)};
        }
    }
}

// The weights of the items add up to 100, so each reads as a percentage: 22 for two gems, 4 for
// fifteen.
void AddGifts(Object& managers) {
    constexpr int MINUTE = 60;
    constexpr int HOUR = 60 * MINUTE;
    const char* const gems = VantStore::GEMS_CURRENCY_ITEM_ID;
    const char* const tapes = VantStore::TAPES_CURRENCY_ITEM_ID;

    auto& gifts = managers.Add<cFreeGiftManager>();
    // In seconds, from 180 up to 21600.
    gifts.m_FreeGiftTimeIntervals = {3 * MINUTE, 10 * MINUTE, 30 * MINUTE, HOUR, 2 * HOUR, 4 * HOUR, 6 * HOUR};
    // The item, its amount (gems are doubled) and its weight.
    gifts.m_FreeGiftItems = {
        {gems, 2, 22}, {gems, 3, 22}, {gems, 5, 12}, {gems, 15, 4}, {tapes, 1, 20}, {tapes, 2, 13}, {tapes, 3, 7},
    };
    // Both settings force an item by its index in the list above, counted from 0: 2 is the five
    // gems and 3 the fifteen, so reordering the list changes these gifts.
    gifts.m_ForceItemIndexOnFirstGift = 2;
    // With the premium tutorial's own gems, this one buys the first premium character.
    gifts.m_ForceItemIndexOnSecondGift = 3;
}

/// The currency's pictures for the store: the icons that the pages draw, in pixels.
Vantor::Store::cCurrencyIcons CurrencyIcons(const char* currency, std::string_view icon) {
    constexpr int SMALL = 32, MEDIUM = 64, LARGE = 128;
    // The name has to be one that Icons knows, as the result is dereferenced at once.
    const Icon& drawing = *Icons::Find(icon);
    return {.m_CurrencyName = currency,
            .m_IconSmall = Icons::Draw(drawing, SMALL),
            .m_IconMedium = Icons::Draw(drawing, MEDIUM),
            .m_IconLarge = Icons::Draw(drawing, LARGE)};
}

} // namespace

void BuildSavedState() {
    Object& store = Object::Create("StoreManager");
    store.Add<cDontDestroyOnLoad>();
    auto& wrapper = store.Add<Vantor::Store::cVantStoreManager>();
    wrapper.m_CurrencyIcons = {CurrencyIcons(VantStore::GEMS_CURRENCY_ITEM_ID, "gem"),
                               CurrencyIcons(VantStore::TAPES_CURRENCY_ITEM_ID, "tape")};

    Object& saves = Object::Create("SaveDataManager");
    saves.Add<cDontDestroyOnLoad>();
    saves.Add<Vantor::SaveData::cSaveDataManager>();
    saves.Add<cSaveDataComponent_Player>().m_SaveKey = "player";
    saves.Add<cSaveDataComponent_Stats>().m_SaveKey = "stats";
    saves.Add<Vantor::SaveData::cSaveDataComponent_Achievements>().m_SaveKey = "achievements";
}

void BuildProgression() {
    Object& managers = Object::Create("Progression");
    AddRoster(managers);
    AddBoards(managers);
    AddGifts(managers);
    managers.Add<cPremiumPickupManager>();
    managers.Add<cUI_3D_ObjectsPool>();
}
