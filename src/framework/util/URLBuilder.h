#pragma once

#include <string>

namespace Vantor {

class VantApp;

/// The game's addresses in the store. They follow from the package identifier; the app object is not consulted.
class URLBuilder {
public:
    static std::string GetAppInStoreURL(const VantApp* app);
    /// The store's web page, which anyone can open: the one that settings.json names, or none.
    static std::string GetShareAppURL(const VantApp* app);
    /// Opens the store's list of the maker's games.
    static void ShowMoreGames();
};

} // namespace Vantor
