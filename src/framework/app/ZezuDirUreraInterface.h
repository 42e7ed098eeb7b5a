#pragma once

#include "platform/device/DeviceObject.h"

/// The counted client of the maker's trunk on the device, shared by the adverts and the game services. The first
/// client brings the trunk up, the last takes it down, and it hears of each pause and resume once.
class ZezuDirUreraInterface {
public:
    static platform::DeviceObject getTrunk();
    static void clientAwake();
    static void clientPause(bool pauseStatus);
    static void clientDestroy();
};
