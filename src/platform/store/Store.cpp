/*
 * Keeps the player's balances, equipped goods and upgrades in a ledger, by the rules of a
 * catalogue loaded through Initialise. An operation checks its conditions, changes the ledger
 * through the Change methods and collects the matching events in a News list. Publish then commits
 * the ledger and raises the events in the order collected. Items are handed out as pointers and
 * references into one vector, so they last until the next Initialise.
 */
#include "platform/store/Store.h"

#include "engine/core/Application.h"

#include <algorithm>
#include <limits>

namespace platform {

using Kind = StoreItem::Kind;

namespace {

template <class Range, class Predicate>
auto* FirstOrNull(const Range& range, Predicate predicate) {
    // The result points into the range itself, which must therefore outlive it.
    const auto found = std::find_if(range.begin(), range.end(), predicate);
    return found == range.end() ? nullptr : &*found;
}

bool IsUpgradeOf(const StoreItem& item, std::string_view goodID) {
    return item.m_Kind == Kind::UPGRADE && item.m_GoodID == goodID;
}

} // namespace

Store::Store() : m_Ledger(engine::Application::DataPath(FILE_NAME)) {}

void Store::Initialise(const StoreCatalogue& catalogue) {
    m_Items.clear();
    // The order matters: GetUpgradeLevel counts along this list, and FindFirstUpgrade takes the
    // first match in it.
    for (const auto& items : {catalogue.GetCurrencies(), catalogue.GetGoods(), catalogue.GetCurrencyPacks()})
        m_Items.insert(m_Items.end(), items.begin(), items.end());
    m_Categories = catalogue.GetCategories();
    m_OnInitialised.Raise();
}

void Store::RefreshInventory() {
    // Changes nothing; it repeats each balance with an addition of 0.
    for (const StoreItem& item : m_Items)
        AnnounceBalance(item, GetBalance(item.m_ID), 0);
}

const StoreItem* Store::FindItem(std::string_view itemID) const {
    return FirstOrNull(m_Items, [&](const StoreItem& item) { return item.m_ID == itemID; });
}

const StoreItem& Store::GetItem(std::string_view itemID) const {
    const StoreItem* item = FindItem(itemID);
    if (!item)
        throw ItemNotFoundError("the catalogue has no item '" + std::string(itemID) + "'");
    return *item;
}

const StoreCategory* Store::FindCategory(std::string_view name) const {
    return FirstOrNull(m_Categories, [&](const StoreCategory& category) { return category.m_Name == name; });
}

const StoreCategory* Store::FindCategoryOf(std::string_view goodID) const {
    return FirstOrNull(m_Categories, [&](const StoreCategory& category) {
        return std::count(category.m_GoodIDs.begin(), category.m_GoodIDs.end(), goodID) > 0;
    });
}

int Store::GetBalance(std::string_view itemID) const {
    // Going through GetItem makes an unknown id throw instead of passing for a balance.
    return m_Ledger.Get(GetItem(itemID).m_ID).m_Balance;
}

void Store::Give(std::string_view itemID, int amount) {
    News news;
    Credit(GetItem(itemID), amount, news);
    Publish(news);
}

void Store::Take(std::string_view itemID, int amount) {
    News news;
    // Widened before the sign changes, as negating the lowest int would overflow.
    Credit(GetItem(itemID), -std::int64_t{amount}, news);
    Publish(news);
}

void Store::Buy(std::string_view itemID, const std::string& payload) {
    const StoreItem& item = GetItem(itemID);
    // Both refusals come before the first change, so a purchase that throws leaves the ledger as
    // it was.
    if (!item.m_Price)
        throw StoreError("'" + item.m_ID + "' is not sold");
    if (GetBalance(item.m_Price->m_ItemID) < item.m_Price->m_Amount)
        throw InsufficientFundsError("too few '" + item.m_Price->m_ItemID + "' to buy '" + item.m_ID + "'");

    // Listeners hear of the start, the balance changes and the finished purchase in that order,
    // all after the commit. The lambdas may capture by reference because Publish runs before this
    // method returns.
    News news{[&] { m_OnItemPurchaseStarted.Raise(item); }};
    Credit(GetItem(item.m_Price->m_ItemID), -item.m_Price->m_Amount, news);
    Credit(item, 1, news);
    news.emplace_back([&] { m_OnItemPurchased.Raise(item, payload); });
    Publish(news);
}

void Store::Equip(std::string_view goodID) {
    const StoreItem& good = GetItem(goodID);
    if (good.m_Kind != Kind::EQUIPPABLE || GetBalance(goodID) == 0)
        throw StoreError("'" + good.m_ID + "' is not a held good that can be equipped");

    News news;
    const StoreCategory* category = FindCategoryOf(goodID);
    // A category has one good equipped at a time, so the former one is released first. A good
    // without a category displaces nothing, and equipping the same good again releases nothing.
    if (const StoreItem* before = category ? FindEquipped(*category) : nullptr; before && before != &good)
        ChangeEquipped(*before, false, news);
    ChangeEquipped(good, true, news);
    Publish(news);
}

void Store::Unequip(std::string_view goodID) {
    News news;
    // For a good that is not equipped no event is collected, but an unknown id still throws.
    if (IsEquipped(goodID))
        ChangeEquipped(GetItem(goodID), false, news);
    Publish(news);
}

bool Store::IsEquipped(std::string_view goodID) const {
    const StoreItem& good = GetItem(goodID);
    // The kind is tested because the same flag marks the current upgrade on upgrade items.
    return good.m_Kind == Kind::EQUIPPABLE && m_Ledger.Get(good.m_ID).m_bSelected;
}

const StoreItem* Store::FindEquipped(const StoreCategory& category) const {
    const std::string* goodID = FirstOrNull(category.m_GoodIDs, [&](const std::string& id) { return IsEquipped(id); });
    return goodID ? &GetItem(*goodID) : nullptr;
}

void Store::Upgrade(std::string_view goodID) {
    // Does nothing when the good has no further upgrade.
    if (const StoreItem* next = FindNextUpgrade(goodID))
        Buy(next->m_ID);
}

const StoreItem* Store::FindFirstUpgrade(std::string_view goodID) const {
    const StoreItem& good = GetItem(goodID);
    return FirstOrNull(m_Items, [&](const StoreItem& item) { return IsUpgradeOf(item, good.m_ID); });
}

const StoreItem* Store::FindCurrentUpgrade(std::string_view goodID) const {
    const StoreItem& good = GetItem(goodID);
    return FirstOrNull(m_Items, [&](const StoreItem& item) {
        return IsUpgradeOf(item, good.m_ID) && m_Ledger.Get(item.m_ID).m_bSelected;
    });
}

const StoreItem* Store::FindNextUpgrade(std::string_view goodID) const {
    const StoreItem* current = FindCurrentUpgrade(goodID);
    // Without a current upgrade the chain starts at its first. At its end, an id that names no
    // item gives null.
    return current ? FindItem(current->m_NextUpgradeID) : FindFirstUpgrade(goodID);
}

int Store::GetUpgradeLevel(std::string_view goodID) const {
    const StoreItem* current = FindCurrentUpgrade(goodID);
    if (!current)
        return 0;
    const auto isUpgrade = [&](const StoreItem& item) { return IsUpgradeOf(item, goodID); };
    // Counts this good's upgrades from the start of the list up to and including the current one.
    // With upgrades at indices 4, 5 and 7 and the current one at 5, the level is 2. This holds as
    // long as the catalogue lists them in rising order.
    return static_cast<int>(std::count_if(m_Items.data(), current + 1, isUpgrade));
}

void Store::Credit(const StoreItem& item, std::int64_t amount, News& news) {
    if (amount == 0)
        return;
    // A pack has no balance of its own: giving 2 packs of 50 adds 100 to the good inside. For an
    // upgrade just the sign of the amount counts.
    if (item.m_Kind == Kind::SINGLE_USE_PACK)
        ChangeBalance(GetItem(item.m_GoodID), amount * item.m_GoodAmount, news);
    else if (item.m_Kind == Kind::UPGRADE)
        ChangeUpgrade(item, amount > 0, news);
    else
        ChangeBalance(item, amount, news);
}

void Store::ChangeBalance(const StoreItem& item, std::int64_t amount, News& news) {
    const int before = GetBalance(item.m_ID);
    const int most = item.IsLifetime() ? 1 : std::numeric_limits<int>::max();
    // The sum is made in 64 bits and then held between 0 and the most allowed, which is 1 for a
    // lifetime item.
    const auto after = static_cast<int>(std::clamp<std::int64_t>(before + amount, 0, most));
    if (after == before)
        return;
    m_Ledger.Change(item.m_ID).m_Balance = after;
    // Announces the change that took place, not the one asked for: taking 8 from a balance of 5
    // reports -5.
    news.emplace_back([this, &item, before, after] { AnnounceBalance(item, after, after - before); });
}

void Store::ChangeUpgrade(const StoreItem& upgrade, bool granted, News& news) {
    const StoreItem* current = FindCurrentUpgrade(upgrade.m_GoodID);
    if (!granted) {
        m_Ledger.Change(upgrade.m_ID) = {};
        return;
    }
    // Deselecting comes before the grant: if the upgrade granted is already the current one, it
    // ends up selected again. The former upgrade keeps its balance.
    if (current)
        m_Ledger.Change(current->m_ID).m_bSelected = false;
    m_Ledger.Change(upgrade.m_ID) = {.m_Balance = 1, .m_bSelected = true};
    news.emplace_back([this, &upgrade] { m_OnGoodUpgraded.Raise(GetItem(upgrade.m_GoodID), upgrade); });
}

void Store::ChangeEquipped(const StoreItem& good, bool equipped, News& news) {
    // The ledger is touched only if the flag differs, while the event is collected either way.
    if (IsEquipped(good.m_ID) != equipped)
        m_Ledger.Change(good.m_ID).m_bSelected = equipped;
    news.emplace_back([this, &good, equipped] { (equipped ? m_OnGoodEquipped : m_OnGoodUnequipped).Raise(good); });
}

void Store::AnnounceBalance(const StoreItem& item, int balance, int added) {
    (item.IsCurrency() ? m_OnCurrencyBalanceChanged : m_OnGoodBalanceChanged).Raise(item, balance, added);
}

void Store::Publish(const News& news) {
    // Commits first, so a listener that reads the store, or calls back into it with a News list of
    // its own, finds this change complete.
    m_Ledger.Commit();
    for (const auto& announce : news)
        announce();
}

void Store::OnPause(bool /*paused*/) {
    // The last chance for changes that a full disk turned away.
    m_Ledger.Commit();
}

} // namespace platform
