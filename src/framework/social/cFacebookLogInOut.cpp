/*
 * Passes the login button's presses on to `cFacebookManager`, choosing login or logout by the
 * current state.
 */
#include "framework/social/cFacebookLogInOut.h"

#include "framework/social/cFacebookManager.h"

namespace Vantor::VQSocial {

void cFacebookLogInOut::ToggleFacebookLoginState() {
    const auto manager = cFacebookManager::m_Instance;
    // Asked before `IsLoggedIn`, because that call also rewrites the manager's state and a login
    // may still be running.
    if (!manager || manager->IsLoggingIn())
        return;
    if (manager->IsLoggedIn())
        StartFacebookLogout();
    else
        StartFacebookLogin();
}

void cFacebookLogInOut::StartFacebookLogin() {
    if (cFacebookManager::m_Instance)
        cFacebookManager::m_Instance->CallFBLogin();
}

void cFacebookLogInOut::StartFacebookLogout() {
    if (cFacebookManager::m_Instance)
        cFacebookManager::m_Instance->CallFBLogout();
}

} // namespace Vantor::VQSocial
