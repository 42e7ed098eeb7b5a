/*
 * Judges reachability from the system's interface list first, and from the configured service
 * addresses if no interface is running.
 */
#include "platform/net/Reachability.h"

#include "platform/Settings.h"
#include "platform/net/Url.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

bool HasRunningInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);
    // The loopback interface is left out, since it runs even on a machine without a network.
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next)
        if ((entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0)
            return true;
    return false;
}

bool UsesLoopbackService() {
    const Settings& settings = Settings::Get();
    std::vector<std::string> addresses = {settings.m_GraphUrl, settings.m_RemoteConfigUrl};
    // Content roots are written without a scheme, which Parse requires.
    for (const std::string& root : settings.m_ContentRoots)
        addresses.push_back("https://" + root);
    // An address that does not parse becomes a Url with no host, which is not loopback.
    return std::ranges::any_of(
        addresses, [](const std::string& address) { return Url::Parse(address).value_or(Url()).IsLoopback(); });
}

} // namespace

eReachability GetInternetReachability() {
    // CARRIER_DATA is never returned: any connection counts as a local network.
    return HasRunningInterface() || UsesLoopbackService() ? eReachability::LOCAL_NETWORK : eReachability::NONE;
}

} // namespace platform
