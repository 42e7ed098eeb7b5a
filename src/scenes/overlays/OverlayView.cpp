/*
 * Connects each overlay canvas to `DeviceOverlays`, which alone decides what is in front. A button
 * or the back key only reports to it; the canvas is shown or hidden when the change of front comes
 * back through `Refresh`.
 */
#include "scenes/overlays/OverlayView.h"

#include "engine/core/EnumName.h"
#include "engine/ui/Canvas.h"
#include "scenes/pages/PageKit.h"
#include "ui/cSafeRegionHelper.h"

using namespace engine;
using namespace platform;

OverlayView& OverlayView::Build(eOverlay kind) {
    auto& view = PageKit::DeviceOverlay("Overlay_" + EnumName(kind)).Add<OverlayView>();
    view.m_Kind = kind;
    return view;
}

Widget OverlayView::SafeArea() const {
    const Widget area = Screen().Group("SafeArea");
    area.Add<cSafeRegionHelper>();
    return area;
}

ButtonWidget OverlayView::Answers(const ButtonWidget& button, eOverlayButton answer) {
    button.Named(EnumName(answer));
    button.Control().m_OnClick.Add(this, [answer] { DeviceOverlays::Get().Close(answer); });
    return button;
}

void OverlayView::OnCreate() {
    GetObject().Get<Canvas>()->m_OnBack.Add(this, [] { DeviceOverlays::Get().PressBack(); });
    DeviceOverlays::Get().m_OnFrontChanged.Add(this, &OverlayView::Refresh);
    Refresh();
}

void OverlayView::Refresh() {
    // Off first, so that an overlay that follows one of its own kind makes an entrance too.
    GetObject().SetActive(false);
    if (DeviceOverlays::Get().GetKind() == m_Kind) {
        GetObject().SetActive(true);
        // Raised after the object is active, so handlers may start sounds or other things that
        // need an active object.
        m_OnShown.Raise(*DeviceOverlays::Get().GetFront());
    }
}
