#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// An amount of a currency, or of any other item.
struct StorePrice {
    std::string m_ItemID;
    int m_Amount = 0;
};

/// One entry of a catalogue.
struct StoreItem {
    enum class Kind {
        CURRENCY,
        SINGLE_USE,      ///< Held in any number and spent one by one.
        SINGLE_USE_PACK, ///< Never held itself: stands for `m_GoodAmount` of `m_GoodID`.
        LIFETIME,        ///< Held at most once.
        EQUIPPABLE,      ///< Held at most once; one good of a category is equipped at a time.
        UPGRADE,         ///< A level of `m_GoodID`, followed by `m_NextUpgradeID`.
    };

    bool IsCurrency() const { return m_Kind == Kind::CURRENCY; }
    bool IsLifetime() const { return m_Kind == Kind::LIFETIME || m_Kind == Kind::EQUIPPABLE; }

    Kind m_Kind = Kind::CURRENCY;
    std::string m_ID{};
    std::string m_Name{};
    std::string m_Description{};
    std::optional<StorePrice> m_Price{}; ///< None for what is not sold.
    std::string m_GoodID{};
    int m_GoodAmount = 0;
    std::string m_NextUpgradeID{};
};

struct StoreCategory {
    std::string m_Name;
    std::vector<std::string> m_GoodIDs;
};

/// Everything that a game's economy knows. The upgrades of a good are listed from its first to its last.
class StoreCatalogue {
public:
    virtual ~StoreCatalogue() = default;

    virtual int GetVersion() const = 0;
    virtual std::vector<StoreItem> GetCurrencies() const = 0;
    virtual std::vector<StoreItem> GetGoods() const = 0;
    virtual std::vector<StoreItem> GetCurrencyPacks() const = 0;
    virtual std::vector<StoreCategory> GetCategories() const = 0;
};

} // namespace platform
