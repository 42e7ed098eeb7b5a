#pragma once

#include <string>

/// The only way in which the game opens an address, whoever supplied it.
namespace platform::UrlOpener {

/// Whether `Open` takes the address anywhere: an http or https address, or the store's link to this game while
/// settings.json names its page in a store.
bool CanOpen(const std::string& address);
/// An http or https address goes to the player's browser, and the store's link to this game to its page in a store.
/// Any other store link, or this game's while no page is named, shows a notice that this device has no store.
/// Anything else is refused and logged.
void Open(const std::string& address);

} // namespace platform::UrlOpener
