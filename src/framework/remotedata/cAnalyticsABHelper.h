#pragma once

#include "engine/core/Component.h"

namespace Vantor::RemoteData {

class cRemoteAssetData;

/// Lets the analytics service's A/B value choose the variant of the remote assets. It starts after the remote data
/// manager, which has registered its sets by then.
class cAnalyticsABHelper final : public engine::Component {
public:
    static constexpr const char* ASSET_SET_NAME = "remote_data";

    /// False until the service has its values, and without an asset set.
    bool RefreshABStatus();

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<cRemoteAssetData> m_RemoteAssetData;
};

} // namespace Vantor::RemoteData
