/*
 * Queues overlays and raises an event whenever the front one changes.
 */
#include "platform/device/DeviceOverlays.h"

#include "engine/core/Log.h"

using namespace engine;

namespace platform {

void DeviceOverlays::Show(Overlay overlay) {
    m_Queue.push_back(std::move(overlay));
    // Behind another overlay, a new one changes nothing in front.
    if (m_Queue.size() == 1)
        m_OnFrontChanged.Raise();
}

void DeviceOverlays::Close(eOverlayButton button) {
    if (m_Queue.empty())
        return;
    // Taken off the queue before anyone is told, so that handlers see the next front and may show
    // another overlay.
    const Overlay closed = std::move(m_Queue.front());
    m_Queue.pop_front();
    m_OnFrontChanged.Raise();
    if (closed.m_OnClosed)
        closed.m_OnClosed(button);
}

void DeviceOverlays::ShowNotice(const std::string& term) {
    Log::Info("Notice: {}", term);
    m_OnNotice.Raise(term);
}

void DeviceOverlays::PressBack() {
    if (GetFront() && GetFront()->m_bClosesOnBackKey)
        Close(eOverlayButton::OVERLAY_CLOSE);
}

} // namespace platform
