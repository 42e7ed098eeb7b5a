#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace Vantor::UI {

/// Keeps the label of the game services' button saying what a press would do.
class cNativeServiceSigninButtonTextToggle final : public engine::Component {
public:
    void Refresh();

    /// The text on the same object when not set.
    engine::Ref<engine::Text> m_Text;
    std::string m_SignInText = "Sign In";
    std::string m_SignOutText = "Sign Out";
    /// The two texts are term keys.
    bool m_UseTranslation = false;
    /// Seconds between two refreshes.
    float m_RefreshDelay = 1.0f;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnUpdate() override;

    float m_Timer = 0.0f;
};

} // namespace Vantor::UI
