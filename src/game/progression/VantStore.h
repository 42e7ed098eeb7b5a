/*
 * Declares the item ids and the ready-made catalogue objects, and answers the platform's catalogue
 * queries through the StoreCatalogue overrides. The ids are compile-time constants, while the
 * items and categories are objects built at start-up in VantStore.cpp. Game code uses the ids to
 * ask for balances and to equip or give items, and uses the category name to tell characters from
 * other goods. A new character needs an id here and an entry in CHARACTER_GOODS, from which its
 * category membership follows.
 */
#pragma once

#include "platform/store/StoreItem.h"

namespace Vantor::Store {

/// The game's catalogue: two currencies, the locker door and the characters. Its item ids are how every part of the
/// game names them, and the keys of the stored balances, so they never change.
class VantStore final : public platform::StoreCatalogue {
public:
    // Being constexpr, the ids are ready before any static object is constructed, so the
    // catalogue's own definitions can use them whatever the initialisation order.
    static constexpr const char* TAPES_CURRENCY_ITEM_ID = "currency_tapes";
    static constexpr const char* GEMS_CURRENCY_ITEM_ID = "currency_gems";
    // The only good here that is not a character; it is listed in DOORS_CATEGORY.
    static constexpr const char* DOOR_OPEN_01_ITEM_ID = "door_open_01";

    static constexpr const char* BEAR_ITEM_ID = "tundr_bear";
    static constexpr const char* AURORA_ITEM_ID = "tundr_aurora";
    static constexpr const char* FOXX_ITEM_ID = "tundr_foxx";
    static constexpr const char* NEVE_ITEM_ID = "tundr_neve";
    static constexpr const char* WOLF_ITEM_ID = "tundr_wolf";
    static constexpr const char* ICICLE_ITEM_ID = "tundr_icicle";
    static constexpr const char* BARRY_ITEM_ID = "tundr_barry";
    static constexpr const char* FREEZE_ITEM_ID = "tundr_freeze";
    static constexpr const char* PABLO_ITEM_ID = "tundr_pablo";
    static constexpr const char* ORBIT_ITEM_ID = "tundr_orbit";
    static constexpr const char* KAVVIK_ITEM_ID = "tundr_kavvik";
    static constexpr const char* METALMAN_ITEM_ID = "tundr_metalman";
    static constexpr const char* AULUUA_ITEM_ID = "tundr_auluua";
    static constexpr const char* YAGAK_ITEM_ID = "tundr_yagak";
    static constexpr const char* WICKED_ITEM_ID = "tundr_wicked";
    static constexpr const char* CATNIP_ITEM_ID = "tundr_catnip";
    static constexpr const char* WALKER_ITEM_ID = "tundr_walker";
    static constexpr const char* KARATEPANDA_ITEM_ID = "tundr_karatepanda";
    static constexpr const char* BONES_ITEM_ID = "tundr_bones";
    static constexpr const char* PETER_ITEM_ID = "tundr_peter";
    static constexpr const char* TINK_ITEM_ID = "tundr_tink";
    static constexpr const char* NURSE_ITEM_ID = "tundr_nurse";
    static constexpr const char* ROOKIE_ITEM_ID = "tundr_rookie";
    static constexpr const char* AXEPRINCESS_ITEM_ID = "tundr_axeprincess";
    static constexpr const char* PRINCESS_ITEM_ID = "tundr_princess";
    static constexpr const char* SAMURAI_ITEM_ID = "tundr_samurai";
    static constexpr const char* LIZZY_ITEM_ID = "tundr_lizzy";
    static constexpr const char* DUDE_ITEM_ID = "tundr_dude";
    static constexpr const char* DUDETTE_ITEM_ID = "tundr_dudette";
    static constexpr const char* REAPER_ITEM_ID = "tundr_reaper";
    static constexpr const char* SEADOG_ITEM_ID = "tundr_seadog";
    static constexpr const char* PREMIUM_ALICE_ITEM_ID = "tundr_premium_alice";
    // cCharacterManager::TRIAL_CHARACTER_ID spells out this same string instead of referring to
    // the constant, so the two have to be kept equal by hand.
    static constexpr const char* PREMIUM_TRON_ITEM_ID = "tundr_premium_tron";
    static constexpr const char* PREMIUM_DIVER_ITEM_ID = "tundr_premium_diver";
    static constexpr const char* PREMIUM_GUNSLINGER_ITEM_ID = "tundr_premium_gunslinger";
    static constexpr const char* PREMIUM_TED_ITEM_ID = "tundr_premium_ted";
    static constexpr const char* PREMIUM_YETI_ITEM_ID = "tundr_premium_yeti";
    static constexpr const char* PREMIUM_EASTERBUNNY_ITEM_ID = "tundr_premium_easterbunny";
    static constexpr const char* PREMIUM_CLOWN_ITEM_ID = "tundr_premium_clown";

    // These objects are constructed at run time, so a static initialiser in another source file
    // must not read them: it could run first and find them unbuilt.
    static const platform::StoreItem TAPES_CURRENCY;
    static const platform::StoreItem GEMS_CURRENCY;
    static const platform::StoreItem DOOR_OPEN_01_GOOD;
    /// The starter, then the standard characters, then the premium ones.
    static const std::vector<platform::StoreItem> CHARACTER_GOODS;

    static const platform::StoreCategory DOORS_CATEGORY;
    // cCharacterManager compares a good's category with this one by m_Name, and asks for the
    // equipped item under the same name, so the name has to be unique among the categories.
    static const platform::StoreCategory CHARACTERS_CATEGORY;

    int GetVersion() const override;
    std::vector<platform::StoreItem> GetCurrencies() const override;
    std::vector<platform::StoreItem> GetGoods() const override;
    std::vector<platform::StoreItem> GetCurrencyPacks() const override;
    std::vector<platform::StoreCategory> GetCategories() const override;
};

} // namespace Vantor::Store
