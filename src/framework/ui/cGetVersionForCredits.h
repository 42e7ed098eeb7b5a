#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Vantor::UI {

/// Shows the version and the build number.
class cGetVersionForCredits final : public engine::Component {
public:
    /// The text on the same object when not set.
    engine::Ref<engine::Text> m_CreditsText;

private:
    void OnEnable() override;
};

} // namespace Vantor::UI
