#pragma once

/// The rows of the DeviceBridge's table: what the desktop does in a phone's place.
namespace platform {

class DeviceBridge;

/// The clock, the time zone, the API level and the maker's trunk.
void DefineSystemClasses(DeviceBridge& bridge);
/// The running activity with its window, folders, packages and services.
void DefineActivityClasses(DeviceBridge& bridge);
/// Intents and what they carry, and what starting one does: the share sheet and the settings screen.
void DefineIntentClasses(DeviceBridge& bridge);
void DefineAlertClasses(DeviceBridge& bridge);
/// Alarms, notification channels, and the maker's receiver.
void DefineNotificationClasses(DeviceBridge& bridge);

} // namespace platform
