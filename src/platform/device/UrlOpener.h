#pragma once

#include <string>

/// The only way in which the game opens an address, whoever supplied it.
namespace platform::UrlOpener {

/// An http or https address goes to the player's browser, and a store link shows a notice that this device has no
/// store. Anything else is refused and logged.
void Open(const std::string& address);

} // namespace platform::UrlOpener
