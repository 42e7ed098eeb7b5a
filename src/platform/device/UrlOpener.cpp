#include "platform/device/UrlOpener.h"

#include "engine/core/Log.h"
#include "platform/device/DesktopPrograms.h"
#include "platform/device/DeviceOverlays.h"
#include "platform/net/Url.h"

using namespace engine;

namespace platform::UrlOpener {

void Open(const std::string& address) {
    if (address.starts_with("market://")) {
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
