#pragma once

#include "engine/core/Component.h"

namespace Vantor::VQSocial {

/// What the social network's login button does. Without the network's manager, nothing.
class cFacebookLogInOut final : public engine::Component {
public:
    /// Ignored while a login is under way.
    static void ToggleFacebookLoginState();
    static void StartFacebookLogin();
    static void StartFacebookLogout();
};

} // namespace Vantor::VQSocial
