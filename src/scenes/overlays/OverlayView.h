#pragma once

#include "platform/device/DeviceOverlays.h"
#include "scenes/pages/Widget.h"

/// The look of one kind of device overlay: a canvas above the game that is active, and takes all input, exactly
/// while an overlay of that kind is in front.
class OverlayView final : public engine::Component {
public:
    /// A new canvas for that kind, to be filled through `Screen` and `SafeArea`.
    static OverlayView& Build(platform::eOverlay kind);

    /// Out to the very edges.
    Widget Screen() const { return Widget(GetObject()); }
    /// A new group, clear of the screen's cut-outs, over whatever has been added so far.
    Widget SafeArea() const;
    /// Names the button after the answer, and has it close the overlay with that answer.
    ButtonWidget Answers(const ButtonWidget& button, platform::eOverlayButton answer);

    /// The moment to fill in the overlay's texts.
    engine::Event<const platform::Overlay&> m_OnShown;

private:
    void OnCreate() override;

    void Refresh();

    platform::eOverlay m_Kind = platform::eOverlay::NONE;
};
