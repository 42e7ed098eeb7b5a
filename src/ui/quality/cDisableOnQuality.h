#pragma once

#include "engine/core/Component.h"

#include <string>

/// Makes a decoration cheaper, or takes it away, by the quality level at the time it is created.
class cDisableOnQuality final : public engine::Component {
public:
    // Set in the scene.
    bool m_bDisableOnLow = false;
    /// On low quality too.
    bool m_bDisableOnMedium = false;
    /// The shader for low quality, if any. It goes to the shared material, and so to everything that uses it.
    std::string m_ShaderToSwap;
    /// On all but high quality.
    bool m_bDisableShadowsOnLowEnd = false;

private:
    void OnCreate() override;
};
