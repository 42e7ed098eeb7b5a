#pragma once

namespace platform {

enum class eReachability { NONE = 0, CARRIER_DATA = 1, LOCAL_NETWORK = 2 };

/// Whether the device is on a network, from the state of its interfaces; nothing is sent to find out.
/// A service that the settings place on this machine is always within reach.
eReachability GetInternetReachability();

} // namespace platform
