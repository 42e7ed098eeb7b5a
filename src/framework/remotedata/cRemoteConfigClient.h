#pragma once

#include "engine/core/Component.h"
#include "platform/remoteconfig/RemoteConfig.h"

/// Fetches the remote configuration once at start, copies its values into the service's user properties, and then
/// asks the device for the service's instance id, which is sent to the object named OBJECT_NAME.
class cRemoteConfigClient final : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "RemoteConfig";

    std::string m_InstanceIdToken;

    void InitialiseRemoteConfig() { FetchData(); }
    void FetchData();
    void FetchComplete(platform::RemoteConfig::eOutcome fetchTask);
    void FetchInstanceID(platform::RemoteConfig::eOutcome fetchTask);
    void ReceiveInstanceId(const std::string& id);

    /// False, leaving `value` alone, when the key is unknown or its value has another type.
    bool TryGetValue(const std::string& key, int& value) const;
    bool TryGetValue(const std::string& key, bool& value) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool CheckDependencies();
    bool IsAvailable() const { return m_DependencyStatus == platform::RemoteConfig::eDependencyStatus::AVAILABLE; }
    static void CopyToUserProperties();

    platform::RemoteConfig::eDependencyStatus m_DependencyStatus =
        platform::RemoteConfig::eDependencyStatus::UNAVAILABLE_OTHER;
    bool m_WaitingForIDFetch = false;
    bool m_IDFetchRequested = false;
};
