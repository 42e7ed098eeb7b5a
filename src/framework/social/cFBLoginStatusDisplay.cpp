/*
 * Ties the login label to `cFacebookManager`, and starts it only if that manager exists.
 */
#include "framework/social/cFBLoginStatusDisplay.h"

#include "engine/core/Log.h"
#include "framework/social/cFacebookManager.h"

namespace Vantor::VQSocial {

void cFBLoginStatusDisplay::OnStart() {
    if (cFacebookManager::m_Instance)
        Begin("No Text connected to Facebook Login Component");
    else
        engine::Log::Error("No Facebook Manager game object found");
}

// An empty answer means that there is no manager to ask, which differs from being logged out.
std::optional<bool> cFBLoginStatusDisplay::AskService() const {
    const auto manager = cFacebookManager::m_Instance;
    return manager ? std::optional(manager->IsLoggedIn()) : std::nullopt;
}

} // namespace Vantor::VQSocial
