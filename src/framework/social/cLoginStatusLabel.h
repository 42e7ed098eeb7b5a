#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace Vantor::VQSocial {

/// A label that follows whether the player is logged in to a service, by asking a few times a second.
/// The captions are plain texts, not terms.
class cLoginStatusLabel : public engine::Component {
public:
    /// Shows the logged-out caption.
    void SetupDefault();
    void ForceImmediateRefresh();
    void SetText(const std::string& text) const;

    float m_CheckFrequency = 0.5f;
    std::string m_NotLoggedInText = "Log In";
    std::string m_LoggedInText;
    std::string m_LoggingInText = "Logging In";
    /// Either will do.
    engine::Ref<engine::Text> m_PlainLoginTextComponent;
    engine::Ref<engine::Text> m_RichLoginTextComponent;

protected:
    explicit cLoginStatusLabel(std::string loggedInText) : m_LoggedInText(std::move(loggedInText)) {}

    /// Nothing when the service cannot be asked.
    virtual std::optional<bool> AskService() const = 0;
    /// Makes the label right at once, or logs the error when it has no text to write to.
    void Begin(const char* noTextError);

private:
    void OnUpdate() override;

    float m_Timer = 0;
    bool m_IsLoggedIn = false;
};

} // namespace Vantor::VQSocial
