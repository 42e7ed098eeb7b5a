#pragma once

#include "engine/core/Component.h"

namespace Vantor::UI {

/// Takes its object out of builds that should not have it. This game counts as an Android store build.
class cDisableOnDevice final : public engine::Component {
public:
    bool m_DisableOnAndroid = false;
    bool m_DisableOniOS = false;
    bool m_DisableOnStoreBuild = false;

private:
    void OnCreate() override;
};

} // namespace Vantor::UI
