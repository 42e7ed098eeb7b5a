#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"

#include <deque>
#include <string>

namespace platform {

enum class eOverlay { NONE, ALERT, ADVERT, SHARE, LEADERBOARD, ACHIEVEMENTS };
enum class eOverlayButton { OVERLAY_OK, OVERLAY_CLOSE };

/// Something that the device shows over the game. Its texts are ready to be shown; each kind uses what it needs.
struct Overlay {
    eOverlay m_Kind = eOverlay::NONE;
    std::string m_Title{};
    std::string m_Message{};
    /// An alert has no button whose label is empty.
    std::string m_OkLabel{};
    std::string m_CloseLabel{};
    std::string m_PicturePath{};
    bool m_bClosesOnBackKey = true;
    std::function<void(eOverlayButton)> m_OnClosed{};
};

/// What the device shows over the game: one overlay at a time, first in first out. This is the state only; the
/// scene gives each kind its look, and keeps touches and the back key from the game meanwhile.
class DeviceOverlays final : public engine::Service {
public:
    static DeviceOverlays& Get() { return Service::Get<DeviceOverlays>(); }

    void Show(Overlay overlay);
    /// Closes the overlay in front, if any, as if by that button.
    void Close(eOverlayButton button);
    void PressBack();
    /// Null when there is none.
    const Overlay* GetFront() const { return m_Queue.empty() ? nullptr : &m_Queue.front(); }
    eOverlay GetKind() const { return m_Queue.empty() ? eOverlay::NONE : m_Queue.front().m_Kind; }

    /// A short line that goes away by itself and blocks nothing.
    void ShowNotice(const std::string& term);

    /// Another overlay, or none, has come to the front.
    engine::Event<> m_OnFrontChanged;
    /// With the notice's localisation term.
    engine::Event<const std::string&> m_OnNotice;

private:
    std::deque<Overlay> m_Queue;
};

} // namespace platform
