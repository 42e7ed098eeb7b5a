/*
 * Stands in for the phone's alert dialog with an overlay. The setters only store fields on the
 * dialog object, Show reads them to fill the overlay, and Answer later passes the player's choice
 * to the stored listeners. The field names therefore have to match between the setters and these
 * two functions.
 */
#include "platform/device/DesktopClasses.h"

#include "platform/device/DeviceBridge.h"
#include "platform/device/DeviceOverlays.h"

namespace platform {
namespace {

constexpr const char* DIALOG = "android.app.AlertDialog";
constexpr int BUTTON_POSITIVE = -1;
constexpr int BUTTON_NEGATIVE = -2;

// The button's number is part of the name, so BUTTON_POSITIVE is kept under "label-1" and
// "listener-1".
std::string LabelField(int button) {
    return "label" + std::to_string(button);
}

std::string ListenerField(int button) {
    return "listener" + std::to_string(button);
}

void SetButton(const DeviceCall& call) {
    call.m_Self.Set(LabelField(call[0].AsInt()), call[1]);
    call.m_Self.Set(ListenerField(call[0].AsInt()), call[2]);
}

void Answer(const DeviceObject& dialog, eOverlayButton pressed) {
    // Whatever closes the overlay other than OVERLAY_OK counts as the negative button. If that
    // button has no listener the cancel listener is told, and without either nothing happens.
    const int button = pressed == eOverlayButton::OVERLAY_OK ? BUTTON_POSITIVE : BUTTON_NEGATIVE;
    if (const DeviceValue listener = dialog.Get(ListenerField(button)); !listener.IsNull())
        listener.AsProxy()->Invoke("onClick", {dialog, button});
    else if (const DeviceValue cancelListener = dialog.Get("cancelListener"); !cancelListener.IsNull())
        cancelListener.AsProxy()->Invoke("onCancel", {dialog});
}

void Show(const DeviceCall& call) {
    const DeviceObject& dialog = call.m_Self;
    // A dialog on which setCancelable was never called counts as cancelable.
    const DeviceValue cancelable = dialog.Get("cancelable");
    // The closing handler captures the dialog by value, because it can run after this call and its
    // arguments are gone.
    DeviceOverlays::Get().Show({
        .m_Kind = eOverlay::ALERT,
        .m_Title = dialog.Get("title").ToString(),
        .m_Message = dialog.Get("message").ToString(),
        .m_OkLabel = dialog.Get(LabelField(BUTTON_POSITIVE)).ToString(),
        .m_CloseLabel = dialog.Get(LabelField(BUTTON_NEGATIVE)).ToString(),
        .m_bClosesOnBackKey = cancelable.IsNull() || cancelable.AsBool(),
        .m_OnClosed = [dialog](eOverlayButton pressed) { Answer(dialog, pressed); },
    });
}

} // namespace

void DefineAlertClasses(DeviceBridge& bridge) {
    bridge.Define("android.app.AlertDialog$Builder").Constructor({"context"}).Method("create", [](const DeviceCall&) {
        return DeviceObject::New(DIALOG);
    });
    bridge.Define(DIALOG)
        .Setter("setTitle", "title")
        .Setter("setMessage", "message")
        .Setter("setCancelable", "cancelable")
        .Setter("setOnCancelListener", "cancelListener")
        .Method("setButton", SetButton)
        .Method("show", Show);
}

} // namespace platform
