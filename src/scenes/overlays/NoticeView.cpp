#include "scenes/overlays/NoticeView.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/device/DeviceOverlays.h"
#include "platform/localisation/Localisation.h"

namespace {

constexpr float SHOWN_SECONDS = 3;
constexpr float FADE_SECONDS = 0.3f;

} // namespace

void NoticeView::OnCreate() {
    platform::DeviceOverlays::Get().m_OnNotice.Add(this, &NoticeView::Show);
}

void NoticeView::OnUpdate() {
    // A device's sheet can reach up to where the notice is drawn, and its close button with it: the notice waits,
    // unseen, until the sheet has gone, so that it covers nothing that takes the touches and is still read.
    const bool held = platform::DeviceOverlays::Get().GetFront() != nullptr;
    if (!held)
        m_fSecondsLeft -= engine::Time::UnscaledDelta();
    GetObject().Get<engine::CanvasGroup>()->m_Alpha = held ? 0 : std::clamp(m_fSecondsLeft / FADE_SECONDS, 0.0f, 1.0f);
    GetObject().SetActive(m_fSecondsLeft > 0);
}

void NoticeView::Show(const std::string& term) {
    m_Text->SetText(platform::Localisation::Get(term));
    m_fSecondsLeft = SHOWN_SECONDS;
    GetObject().SetActive(true);
}
