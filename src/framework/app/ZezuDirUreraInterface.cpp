/*
 * Passes on to the trunk only the calls that change its state, judged by a client count and a flag
 * held in one shared service. Each clientAwake needs exactly one clientDestroy, since the count
 * alone decides when the trunk goes down.
 */
#include "framework/app/ZezuDirUreraInterface.h"

#include "engine/core/Service.h"
#include "framework/app/VantApp_AndroidJava.h"

using Vantor::VantApp_AndroidJava;

namespace {

struct sTrunkState final : engine::Service {
    int gNumClients = 0;
    /// The trunk was last told that the app is running.
    bool gResumed = false;
};

sTrunkState& State() {
    return engine::Service::Get<sTrunkState>();
}

} // namespace

platform::DeviceObject ZezuDirUreraInterface::getTrunk() {
    return platform::DeviceObject::FindClass("com.vantor.zezudirurera.a");
}

void ZezuDirUreraInterface::clientAwake() {
    if (State().gNumClients++ == 0) {
        getTrunk().CallStatic("p", {VantApp_AndroidJava::GetPlayerClass(), VantApp_AndroidJava::GetCurrentActivity()});
        State().gResumed = true;
    }
}

void ZezuDirUreraInterface::clientPause(bool pauseStatus) {
    // Equal values mean a change: a pause while gResumed is true passes, and a second pause finds
    // it false and is dropped.
    if (State().gNumClients >= 1 && pauseStatus == State().gResumed) {
        State().gResumed = !pauseStatus;
        getTrunk().CallStatic("q", {pauseStatus});
    }
}

void ZezuDirUreraInterface::clientDestroy() {
    if (--State().gNumClients != 0)
        return;
    if (std::exchange(State().gResumed, false))
        getTrunk().CallStatic("q", {true});
    getTrunk().CallStatic("r");
}
