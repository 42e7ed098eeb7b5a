/*
 * Bundles one currency's item id with its icons in three sizes, and picks an icon by size.
 */
#pragma once

#include <memory>
#include <string>

namespace engine {
// A forward declaration is enough, as shared_ptr can hold an incomplete type.
class Texture;
}

namespace Vantor::Store {

enum class eCurrencyIconSizes { CURRENCY_ICON_SMALL, CURRENCY_ICON_MEDIUM, CURRENCY_ICON_LARGE };

/// The pictures of one currency.
struct cCurrencyIcons {
    using Icon = std::shared_ptr<const engine::Texture>;

    const std::string& GetCurrencyName() const { return m_CurrencyName; }
    Icon GetIconSmall() const { return m_IconSmall; }
    Icon GetIconMedium() const { return m_IconMedium; }
    Icon GetIconLarge() const { return m_IconLarge; }

    Icon GetCurrencyIcon(eCurrencyIconSizes size) const {
        switch (size) {
        case eCurrencyIconSizes::CURRENCY_ICON_SMALL:
            return m_IconSmall;
        case eCurrencyIconSizes::CURRENCY_ICON_MEDIUM:
            return m_IconMedium;
        case eCurrencyIconSizes::CURRENCY_ICON_LARGE:
            return m_IconLarge;
        }
        // Reached only by a value outside the enumeration. Having no default case lets compilers
        // warn when a new size is left unhandled.
        return nullptr;
    }

    /// The currency's item id.
    std::string m_CurrencyName;
    Icon m_IconSmall, m_IconMedium, m_IconLarge;
};

} // namespace Vantor::Store
