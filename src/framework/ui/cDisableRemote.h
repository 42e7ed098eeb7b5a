#pragma once

#include "engine/core/Component.h"

namespace Vantor {

/// Shows its object only while a tunable flag says so.
class cDisableRemote final : public engine::Component {
public:
    enum class RemoteType { ShowVQButton };

    RemoteType remoteType = RemoteType::ShowVQButton;

private:
    void OnEnable() override;
};

} // namespace Vantor
