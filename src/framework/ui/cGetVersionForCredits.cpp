/*
 * Writes the version and the build number, joined by a hyphen, at each enabling. A text found on
 * the object is kept for later; without one nothing happens.
 */
#include "framework/ui/cGetVersionForCredits.h"

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "framework/app/VantApp.h"

namespace Vantor::UI {

void cGetVersionForCredits::OnEnable() {
    if (!m_CreditsText)
        m_CreditsText = GetObject().Get<engine::Text>();
    if (m_CreditsText)
        m_CreditsText->SetText(
            fmt::format("{} - {}", VantApp::m_Instance->GetBundleVersion(), VantApp::m_Instance->GetP4Version()));
}

} // namespace Vantor::UI
