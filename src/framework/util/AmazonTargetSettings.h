#pragma once

#include "engine/core/Service.h"

namespace Vantor {

/// Settings of a build for the Amazon store, from an optional JSON asset. This build ships none.
class AmazonTargetSettings final : public engine::Service {
public:
    static constexpr const char* settingsAssetName = "VQAmazonTargetSettings";

    AmazonTargetSettings();
    /// Loaded on first use.
    static AmazonTargetSettings& Instance() { return Get<AmazonTargetSettings>(); }

    bool m_Amazon_PackageForUnderground = false;
};

} // namespace Vantor
