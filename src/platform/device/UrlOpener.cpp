#include "platform/device/UrlOpener.h"

#include "engine/core/Log.h"
#include "platform/Settings.h"
#include "platform/device/DesktopPrograms.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/DeviceOverlays.h"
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

} // namespace

bool CanOpen(const std::string& address) {
    return Url::Parse(address).has_value() || !StorePage(address).empty();
}

void Open(const std::string& address) {
    if (address.starts_with(STORE_SCHEME)) {
        if (const std::string page = StorePage(address); !page.empty())
            Open(page);
        else
            DeviceOverlays::Get().ShowNotice("System/SYS_NO_STORE");
        return;
    }
    if (!Url::Parse(address)) {
        Log::Warning("Refused to open an address that is not http or https");
        return;
    }
    Log::Info("Opening {}", address);
    if (!DesktopPrograms::Start({"xdg-open", address}))
        DeviceOverlays::Get().ShowNotice("System/SYS_NO_BROWSER");
}

} // namespace platform::UrlOpener
