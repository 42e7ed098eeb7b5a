/*
 * Turns game requests about currencies, goods, equipment and upgrades into calls on the one shared
 * platform store, and answers questions from its catalogue and balances. The first manager created
 * claims the instance in OnCreate, and it alone loads the catalogue in OnStart, so store lookups
 * have to wait until then. Free gifts change the store first and raise their event afterwards.
 * Upgrades are given one step at a time along the chain that the catalogue links together. Only
 * the currency icons come from data held in the manager itself.
 */
#include "game/progression/cVantStoreManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/progression/StoreEventHandler.h"
#include "platform/localisation/Localisation.h"
#include "platform/store/Store.h"

namespace Vantor::Store {

using namespace engine;
using platform::StoreItem;

namespace {

platform::Store& Inventory() {
    return platform::Store::Get();
}

// The member pointer lets names and descriptions share one lookup. An empty id gives an empty text
// without touching the store. When `translate` is set, a text that is not a localisation term
// gives an empty string rather than the raw text.
std::string CatalogueText(std::string_view itemID, std::string StoreItem::*field, bool translate) {
    if (itemID.empty())
        return {};
    const std::string& text = Inventory().GetItem(itemID).*field;
    if (!translate)
        return text;
    return platform::Localisation::IsTerm(text) ? platform::Localisation::Get(text) : std::string();
}

// Works from the right, so earlier insertions never shift the places still to come: 1234567 has 7
// digits, gets a comma at 4 and then at 1, and becomes 1,234,567. The signed size lets `place`
// drop below zero for short numbers. The limit of 1 for negative amounts keeps a comma from
// following the minus sign, so -123 stays as it is.
std::string GroupThousands(int amount) {
    std::string text = std::to_string(amount);
    for (auto place = std::ssize(text) - 3; place > (amount < 0 ? 1 : 0); place -= 3)
        text.insert(place, ",");
    return text;
}

/// Gives the good's upgrades, one after the other, until it reaches `level` or has none left.
void GiveUpgrades(std::string_view goodID, int level) {
    // The level is read once and then counted here, while the next upgrade is looked up afresh
    // after each gift. Going from level 1 to 3 takes two rounds; a good already at or above
    // `level` gets nothing.
    for (int reached = Inventory().GetUpgradeLevel(goodID); reached < level; ++reached) {
        const StoreItem* next = Inventory().FindNextUpgrade(goodID);
        if (!next)
            return;
        Inventory().Give(next->m_ID, 1);
    }
}

} // namespace

void cVantStoreManager::OnCreate() {
    // A later manager leaves the instance and the shared purchase untouched, and its icon lookup
    // stays empty.
    if (m_Instance)
        return;
    m_Instance = this;
    m_PurchaseItem.ResetToDefault();
    // Maps each name to its place in `m_CurrencyIcons`. If two entries share a currency name,
    // emplace keeps the first.
    for (size_t index = 0; index < m_CurrencyIcons.size(); ++index)
        m_CurrencyIconLookup.emplace(m_CurrencyIcons[index].GetCurrencyName(), static_cast<int>(index));
}

void cVantStoreManager::OnStart() {
    if (m_Instance == this)
        SetupStore();
}

void cVantStoreManager::SetupStore() {
    // The event handler is built before the store is initialised, so it already exists while
    // Initialise runs.
    m_EventHandler = std::make_unique<StoreEventHandler>();
    const VantStore catalogue;
    m_EconomySaveStructureVersion = catalogue.GetVersion();
    Inventory().Initialise(catalogue);

    // The profile is used only when the scene has a StoreProfileEvents object, and is initialised
    // after the store itself.
    m_UseProfile = static_cast<bool>(Object::Find<platform::StoreProfileEvents>());
    if (m_UseProfile)
        platform::StoreProfile::Get().Initialise();
}

int cVantStoreManager::GetItemBalance(std::string_view itemID) const {
    return Inventory().GetBalance(itemID);
}

// A null good counts as none owned.
int cVantStoreManager::GetItemBalance(const StoreItem* good) const {
    return good ? GetItemBalance(good->m_ID) : 0;
}

// An item without a price counts as affordable, although purchaseVirtualGood refuses to sell it.
// Check for a price separately before offering it.
bool cVantStoreManager::CanAffordItem(const StoreItem& good) const {
    return !good.m_Price || CanAffordItem(good.m_Price->m_ItemID, good.m_Price->m_Amount);
}

bool cVantStoreManager::CanAffordItem(std::string_view currencyID, int amountNeeded) const {
    // An exact match is enough: a balance of 100 affords a price of 100.
    return GetItemBalance(currencyID) >= amountNeeded;
}

void cVantStoreManager::GiveCurrencyForFree(const std::string& currencyID, int amount, const std::string& why) {
    Inventory().Give(currencyID, amount);
    // Raised after the balance has changed, so a listener that reads it sees the new amount.
    OnGiveCurrencyForFree.Raise(currencyID, amount, why);
}

void cVantStoreManager::GiveItemForFree(const StoreItem* item, int amount, const std::string& why, bool silent) {
    if (item)
        GiveItemForFree(*item, amount, why, silent);
}

void cVantStoreManager::GiveItemForFree(const StoreItem& item, int amount, const std::string& why, bool silent) {
    // Currencies take their own route and raise the currency event, which carries the amount but
    // not `silent`. Goods raise the other event, which carries `silent` but not the amount.
    if (item.IsCurrency()) {
        GiveCurrencyForFree(item.m_ID, amount, why);
        return;
    }
    Inventory().Give(item.m_ID, amount);
    OnGiveItemForFree.Raise(item.m_ID, why, silent);
}

void cVantStoreManager::GiveItemForFree(std::string_view itemID, int amount, const std::string& why, bool silent) {
    // FindItem answers null for an unknown id, which is why this overload can log where the others
    // throw.
    if (const StoreItem* item = Inventory().FindItem(itemID))
        GiveItemForFree(*item, amount, why, silent);
    else
        Log::Info("GiveItemForFree : virtual item '{}' not found in store", itemID);
}

void cVantStoreManager::GiveItemForFreeIfNotOwned(const std::string& itemID, const std::string& why, bool equip,
                                                  bool silent) {
    // Owning one already means that nothing happens at all: no event, and no equipping even if
    // `equip` is set.
    if (GetItemBalance(itemID) > 0)
        return;
    Inventory().Give(itemID, 1);
    OnGiveItemForFree.Raise(itemID, why, silent);
    // Equipping comes after the gift, and passes false so that the item just given is not taken
    // away again.
    if (equip)
        EquipItem(itemID, false);
}

void cVantStoreManager::TakeItem(const StoreItem* good, int amount, const std::string& why) {
    if (good)
        TakeItem(good->m_ID, amount, why);
}

void cVantStoreManager::TakeItem(std::string_view itemID, int amount, const std::string& /*why*/) {
    Inventory().Take(itemID, amount);
}

void cVantStoreManager::EquipItem(std::string_view itemID, bool reduce) {
    // Equipping precedes the taking, so the last one is still in the balance when it is equipped.
    Inventory().Equip(itemID);
    if (reduce)
        Inventory().Take(itemID, 1);
}

void cVantStoreManager::UnEquipItem(std::string_view itemID, bool reduce) {
    Inventory().Unequip(itemID);
    if (reduce)
        Inventory().Take(itemID, 1);
}

bool cVantStoreManager::IsEquipped(std::string_view itemID) const {
    return Inventory().IsEquipped(itemID);
}

std::string cVantStoreManager::GetEquippedItem(std::string_view categoryName) const {
    // Goes from the name to the category and then to its equipped good; either step may find
    // nothing.
    const auto* category = Inventory().FindCategory(categoryName);
    const StoreItem* good = category ? Inventory().FindEquipped(*category) : nullptr;
    return good ? good->m_ID : std::string();
}

// Gives one of three counts. For goods with balances 3, 0 and 1, the answer is 3 goods in the
// category, 2 with `ownedOnly`, and 4 when `totalNumberOfItemsOwned` is set as well. That last
// flag has no effect without `ownedOnly`, and an unknown category counts as 0.
int cVantStoreManager::GetNumberOfItemsInCategory(std::string_view categoryName, bool ownedOnly,
                                                  bool totalNumberOfItemsOwned) const {
    const auto* category = Inventory().FindCategory(categoryName);
    if (!category)
        return 0;
    if (!ownedOnly)
        return static_cast<int>(category->m_GoodIDs.size());
    double count = 0;
    for (const std::string& goodID : category->m_GoodIDs) {
        const int balance = GetItemBalance(goodID);
        count += totalNumberOfItemsOwned ? balance : std::min(balance, 1);
    }
    return ToInt(count);
}

std::string cVantStoreManager::GetItemName(std::string_view itemID, bool translate) const {
    return CatalogueText(itemID, &StoreItem::m_Name, translate);
}

std::string cVantStoreManager::GetItemDescription(std::string_view itemID, bool translate) const {
    return CatalogueText(itemID, &StoreItem::m_Description, translate);
}

std::string cVantStoreManager::GetItemCurrencyID(std::string_view itemID) const {
    const auto& price = Inventory().GetItem(itemID).m_Price;
    return price ? price->m_ItemID : std::string();
}

// Meant for display, since 12500 comes back as 12,500. Use GetItemCostAsDouble for arithmetic.
std::string cVantStoreManager::GetItemCost(std::string_view itemID, std::string_view /*defaultText*/) const {
    const auto& price = Inventory().GetItem(itemID).m_Price;
    return price ? GroupThousands(price->m_Amount) : std::string();
}

double cVantStoreManager::GetItemCostAsDouble(std::string_view itemID) const {
    const auto& price = Inventory().GetItem(itemID).m_Price;
    return price ? price->m_Amount : 0;
}

int cVantStoreManager::GetNumItemsInPack(std::string_view itemID) const {
    return itemID.empty() ? 0 : Inventory().GetItem(itemID).m_GoodAmount;
}

// Counts by walking the chain from the first upgrade until FindItem finds no successor, so three
// linked upgrades give 3 and a good without upgrades gives 0. The catalogue's chain must not loop
// back on itself, or the walk would not end.
int cVantStoreManager::getUpgradeVGMaximumLevel(std::string_view itemID) const {
    int levels = 0;
    for (const StoreItem* upgrade = Inventory().FindFirstUpgrade(itemID); upgrade;
         upgrade = Inventory().FindItem(upgrade->m_NextUpgradeID))
        ++levels;
    return levels;
}

std::string cVantStoreManager::GetVirtualGoodCurrentUpgrade(std::string_view goodID) const {
    const StoreItem* upgrade = Inventory().FindCurrentUpgrade(goodID);
    return upgrade ? upgrade->m_ID : std::string();
}

int cVantStoreManager::GetVirtualGoodUpgradeLevel(std::string_view goodID) const {
    return Inventory().GetUpgradeLevel(goodID);
}

// False for a good with no current upgrade, which includes one that has no upgrades to offer.
// Otherwise the current upgrade must be the last in its chain.
bool cVantStoreManager::IsVirtualGoodFullyUpgraded(std::string_view goodID) const {
    const StoreItem* upgrade = Inventory().FindCurrentUpgrade(goodID);
    return upgrade && upgrade->m_NextUpgradeID.empty();
}

void cVantStoreManager::UpgradeVirtualGoodToLevel(std::string_view itemID, int level, bool /*forFree*/,
                                                  const std::string& why) {
    // The good itself has to be owned before its upgrades are given. Going through GiveItemForFree
    // raises the gift event with `why`; the upgrades that follow raise no gift event.
    if (GetItemBalance(itemID) == 0)
        GiveItemForFree(itemID, 1, why, false);
    GiveUpgrades(itemID, level);
}

void cVantStoreManager::FullyUpgradeVirtualGood(std::string_view itemID, bool /*forFree*/) {
    // Gives a missing good directly through the store, so unlike UpgradeVirtualGoodToLevel it
    // raises no OnGiveItemForFree.
    if (GetItemBalance(itemID) == 0)
        Inventory().Give(itemID, 1);
    // The target is the length of the whole chain, so GiveUpgrades continues from the current
    // level to the last upgrade.
    GiveUpgrades(itemID, getUpgradeVGMaximumLevel(itemID));
}

cCurrencyIcons::Icon cVantStoreManager::GetCurrencyIcon(const std::string& currencyName,
                                                        eCurrencyIconSizes size) const {
    // The lookup holds positions taken in OnCreate, so reordering `m_CurrencyIcons` later would
    // return the wrong icon, and shrinking it could make `at` throw.
    const auto found = m_CurrencyIconLookup.find(currencyName);
    return found == m_CurrencyIconLookup.end() ? nullptr : m_CurrencyIcons.at(found->second).GetCurrencyIcon(size);
}

cCurrencyIcons::Icon cVantStoreManager::GetCurrencyIconSmall(const std::string& currencyName) const {
    return GetCurrencyIcon(currencyName, eCurrencyIconSizes::CURRENCY_ICON_SMALL);
}

cCurrencyIcons::Icon cVantStoreManager::GetCurrencyIconMedium(const std::string& currencyName) const {
    return GetCurrencyIcon(currencyName, eCurrencyIconSizes::CURRENCY_ICON_MEDIUM);
}

cCurrencyIcons::Icon cVantStoreManager::GetCurrencyIconLarge(const std::string& currencyName) const {
    return GetCurrencyIcon(currencyName, eCurrencyIconSizes::CURRENCY_ICON_LARGE);
}

} // namespace Vantor::Store
