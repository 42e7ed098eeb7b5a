/*
 * Builds the fixed catalogue that VantStore hands to the store platform: two currencies, one
 * single-use door good and the character goods. Small helpers turn an id and a text into a
 * StoreItem, so the character table stays one line per rider. The static objects are initialised
 * from top to bottom, and the characters category is derived from the goods table above it. The
 * getters then return copies of these objects, so callers can change what they receive without
 * touching the catalogue.
 */
#include "game/progression/VantStore.h"

namespace Vantor::Store {

using platform::StoreCategory;
using platform::StoreItem;
using platform::StorePrice;
using Kind = StoreItem::Kind;

namespace {

constexpr int CATALOGUE_VERSION = 17;
constexpr int PREMIUM_CHARACTER_GEMS = 100;

// The description serves twice: "Bear" yields the texts "#Bear" and "Bear". Sea Dog is built by
// hand in the table because this helper would give "#Sea dog" rather than "#SeaDog". Leaving the
// price out stores an empty optional.
StoreItem Character(const char* itemID, const std::string& description, std::optional<StorePrice> price = {}) {
    return {Kind::EQUIPPABLE, itemID, "#" + description, description, std::move(price)};
}

// Fixes both the currency and the amount, so a change to PREMIUM_CHARACTER_GEMS reprices all
// premium characters at once.
StoreItem PremiumCharacter(const char* itemID, const std::string& description) {
    return Character(itemID, description, StorePrice{VantStore::GEMS_CURRENCY_ITEM_ID, PREMIUM_CHARACTER_GEMS});
}

// Keeps the order of the goods, and gives an empty list for an empty input.
std::vector<std::string> IDsOf(const std::vector<StoreItem>& goods) {
    std::vector<std::string> ids;
    ids.reserve(goods.size());
    for (const StoreItem& good : goods) {
        ids.push_back(good.m_ID);
    }
    return ids;
}

} // namespace

const StoreItem VantStore::TAPES_CURRENCY{Kind::CURRENCY, TAPES_CURRENCY_ITEM_ID, "Tapes"};
const StoreItem VantStore::GEMS_CURRENCY{Kind::CURRENCY, GEMS_CURRENCY_ITEM_ID, "Gems"};
const StoreItem VantStore::DOOR_OPEN_01_GOOD{Kind::SINGLE_USE, DOOR_OPEN_01_ITEM_ID, "Door Open", "Open a Door",
                                             StorePrice{TAPES_CURRENCY_ITEM_ID, 1}};

const std::vector<StoreItem> VantStore::CHARACTER_GOODS{
    Character(BEAR_ITEM_ID, "Bear", StorePrice{BEAR_ITEM_ID, 0}),
    Character(AURORA_ITEM_ID, "Aurora"),
    Character(FOXX_ITEM_ID, "Foxx"),
    Character(NEVE_ITEM_ID, "Neve"),
    Character(WOLF_ITEM_ID, "Wolf"),
    Character(ICICLE_ITEM_ID, "Icicle"),
    Character(BARRY_ITEM_ID, "Barry"),
    Character(FREEZE_ITEM_ID, "Freeze"),
    Character(PABLO_ITEM_ID, "Pablo"),
    Character(ORBIT_ITEM_ID, "Orbit"),
    Character(KAVVIK_ITEM_ID, "Kavvik"),
    Character(METALMAN_ITEM_ID, "Metalman"),
    Character(AULUUA_ITEM_ID, "Auluua"),
    Character(YAGAK_ITEM_ID, "Yagak"),
    Character(WICKED_ITEM_ID, "Wicked"),
    Character(CATNIP_ITEM_ID, "Catnip"),
    Character(WALKER_ITEM_ID, "Walker"),
    Character(KARATEPANDA_ITEM_ID, "KaratePanda"),
    Character(BONES_ITEM_ID, "Bones"),
    Character(PETER_ITEM_ID, "Peter"),
    Character(TINK_ITEM_ID, "Fairy"),
    Character(NURSE_ITEM_ID, "Nurse"),
    Character(ROOKIE_ITEM_ID, "Rookie"),
    Character(AXEPRINCESS_ITEM_ID, "AxePrincess"),
    Character(PRINCESS_ITEM_ID, "Princess"),
    Character(SAMURAI_ITEM_ID, "Samurai"),
    Character(LIZZY_ITEM_ID, "Lizzy"),
    Character(DUDE_ITEM_ID, "Dude"),
    Character(DUDETTE_ITEM_ID, "Dudette"),
    Character(REAPER_ITEM_ID, "Reaper"),
    StoreItem{Kind::EQUIPPABLE, SEADOG_ITEM_ID, "#SeaDog", "Sea dog"},
    PremiumCharacter(PREMIUM_ALICE_ITEM_ID, "Alice"),
    PremiumCharacter(PREMIUM_TRON_ITEM_ID, "Anonymous"),
    PremiumCharacter(PREMIUM_DIVER_ITEM_ID, "Diver"),
    PremiumCharacter(PREMIUM_GUNSLINGER_ITEM_ID, "Gunslinger"),
    PremiumCharacter(PREMIUM_TED_ITEM_ID, "Mr Ted"),
    PremiumCharacter(PREMIUM_YETI_ITEM_ID, "Yeti"),
    PremiumCharacter(PREMIUM_EASTERBUNNY_ITEM_ID, "Rocket"),
    PremiumCharacter(PREMIUM_CLOWN_ITEM_ID, "Chuckles"),
};

const StoreCategory VantStore::DOORS_CATEGORY{"Doors", {DOOR_OPEN_01_ITEM_ID}};
// Must stay below CHARACTER_GOODS: statics in one source file are initialised in order of
// definition, and IDsOf reads that vector while this line runs. A character added to the table
// joins the category by itself.
const StoreCategory VantStore::CHARACTERS_CATEGORY{"Characters", IDsOf(CHARACTER_GOODS)};

int VantStore::GetVersion() const {
    return CATALOGUE_VERSION;
}

std::vector<StoreItem> VantStore::GetCurrencies() const {
    return {TAPES_CURRENCY, GEMS_CURRENCY};
}

// The door comes first, followed by the characters in table order.
std::vector<StoreItem> VantStore::GetGoods() const {
    std::vector<StoreItem> goods{DOOR_OPEN_01_GOOD};
    goods.insert(goods.end(), CHARACTER_GOODS.begin(), CHARACTER_GOODS.end());
    return goods;
}

// No packs are offered, so the list is empty.
std::vector<StoreItem> VantStore::GetCurrencyPacks() const {
    return {};
}

std::vector<StoreCategory> VantStore::GetCategories() const {
    return {DOORS_CATEGORY, CHARACTERS_CATEGORY};
}

} // namespace Vantor::Store
