#include "platform/device/UrlOpener.h"

#include "engine/core/Log.h"
#include "platform/Settings.h"
#include "platform/device/DesktopPrograms.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/DeviceOverlays.h"
#include "platform/formats/Texts.h"
#include "platform/net/Url.h"

using namespace engine;

namespace platform::UrlOpener {
namespace {

constexpr std::string_view STORE_SCHEME = "market://";

/// Where a store link leads on a desktop, which has no store: only this game's, to the page that settings.json names.
std::string StorePage(const std::string& address) {
    return address == std::string(STORE_SCHEME) + "details?id=" + DeviceBridge::PACKAGE_NAME
               ? Settings::Get().m_StoreUrl
               : "";
}

/// The web address that `address` is opened at, or nothing when it is refused. Both `CanOpen` and `Open` ask this,
/// so a page never offers a link that opening then refuses.
std::optional<std::string> Destination(const std::string& address) {
    const std::string page = address.starts_with(STORE_SCHEME) ? StorePage(address) : address;
    return Url::Parse(page) ? std::optional(page) : std::nullopt;
}

} // namespace

bool CanOpen(const std::string& address) {
    return Destination(address).has_value();
}

void Open(const std::string& address) {
    const std::optional<std::string> destination = Destination(address);
    if (!destination) {
        if (address.starts_with(STORE_SCHEME))
            DeviceOverlays::Get().ShowNotice("System/SYS_NO_STORE");
        else
            Log::Warning("Refused to open an address that is not http or https");
        return;
    }
    Log::Info("Opening {}", Quoted(*destination));
    // The opener may start and then find no browser to hand the address to; the player hears the same either way.
    const auto noBrowser = [] { DeviceOverlays::Get().ShowNotice("System/SYS_NO_BROWSER"); };
    if (!DesktopPrograms::Start({"xdg-open", *destination}, noBrowser))
        noBrowser();
}

} // namespace platform::UrlOpener
