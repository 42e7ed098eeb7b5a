/*
 * Polls the login state instead of listening for changes: the label is rewritten on enabling and
 * then whenever the refresh delay has added up, so it can lag behind by about that long.
 */
#include "framework/ui/cNativeServiceSigninButtonTextToggle.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "framework/social/cNativeSocial.h"
#include "platform/localisation/Localisation.h"

namespace Vantor::UI {

void cNativeServiceSigninButtonTextToggle::OnCreate() {
    if (!m_Text)
        m_Text = GetObject().Get<engine::Text>();
}

void cNativeServiceSigninButtonTextToggle::OnUpdate() {
    m_Timer += engine::Time::Delta();
    if (m_Timer < m_RefreshDelay)
        return;
    // Drops the overshoot: with a delay of 1.0 and frames of 0.4 seconds, refreshes come every 1.2
    // seconds.
    m_Timer = 0.0f;
    Refresh();
}

void cNativeServiceSigninButtonTextToggle::Refresh() {
    if (!m_Text)
        return;
    const std::string& label = VQSocial::cNativeSocial::g_Agent->IsLoggedIn() ? m_SignOutText : m_SignInText;
    m_Text->SetText(m_UseTranslation ? platform::Localisation::Get(label) : label);
}

} // namespace Vantor::UI
