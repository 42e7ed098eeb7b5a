/*
 * Defines intents, bundles and addresses as plain objects whose contents are named fields, and
 * gives the activity its startActivity. Callers build a share intent, wrap it with createChooser
 * and start the result; StartActivity then looks at the action and shows the share sheet or the
 * settings notice. The pieces meet only through field names such as "action", "target", "part" and
 * "path", so a name changed in one place must be changed wherever it is read.
 */
#include "platform/device/DesktopClasses.h"

#include "engine/core/Application.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/DeviceOverlays.h"

using namespace engine;

namespace platform {
namespace {

constexpr const char* INTENT = "android.content.Intent";
constexpr const char* URI = "android.net.Uri";
constexpr const char* ACTION_SEND = "android.intent.action.SEND";
constexpr const char* ACTION_CHOOSER = "android.intent.action.CHOOSER";
constexpr const char* ACTION_SETTINGS = "android.settings.SETTINGS";
constexpr const char* EXTRA_STREAM = "android.intent.extra.STREAM";
constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";
constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
constexpr int FLAG_GRANT_READ_URI_PERMISSION = 1;

/// Extras and a bundle's entries are simply fields.
void PutField(const DeviceCall& call) {
    // Extras share one set of names with what the setters store, so an extra called "action" would
    // replace the intent's action.
    call.m_Self.Set(call[0].AsText(), call[1]);
}

DeviceValue GetField(const DeviceCall& call) {
    return call.m_Self.Get(call[0].AsText());
}

DeviceObject CreateChooser(const DeviceCall& call) {
    DeviceObject chooser = DeviceObject::New(INTENT, {ACTION_CHOOSER});
    // The share intent stays whole inside the chooser, and ShowShareSheet takes it out again under
    // this name.
    chooser.Set("target", call[0]);
    chooser.Set("title", call[1]);
    return chooser;
}

/// A desktop has no apps to choose from: the text goes to the clipboard, and the sheet says where the picture is.
void ShowShareSheet(const DeviceObject& chooser) {
    const DeviceObject share = chooser.Get("target").AsObject();
    Overlay sheet{.m_Kind = eOverlay::SHARE,
                  .m_Title = chooser.Get("title").AsText(),
                  .m_Message = share.Get(EXTRA_TEXT).ToString()};
    // The stream extra is an address object, and its "part" is the file's path as getUriForFile
    // stored it. Without a picture the path is left unset.
    if (const DeviceValue picture = share.Get(EXTRA_STREAM); !picture.IsNull())
        sheet.m_PicturePath = picture.AsObject().Get("part").AsText();
    // An empty text leaves the clipboard as it was. This has to come before the sheet is moved
    // into Show.
    if (!sheet.m_Message.empty())
        Application::CopyToClipboard().Raise(sheet.m_Message);
    DeviceOverlays::Get().Show(std::move(sheet));
}

void StartActivity(const DeviceCall& call) {
    const DeviceObject intent = call[0].AsObject();
    // Only the outer intent's action counts: a share intent started without a chooser has
    // ACTION_SEND and ends in the DeviceError.
    const std::string action = intent.Get("action").ToString();
    if (action == ACTION_CHOOSER)
        ShowShareSheet(intent);
    else if (action == ACTION_SETTINGS)
        DeviceOverlays::Get().ShowNotice("System/SYS_NO_SETTINGS");
    else
        throw DeviceError("No activity handles the action " + action);
}

void DefineBundle(DeviceBridge& bridge) {
    DeviceClass& bundle = bridge.Define("android.os.Bundle");
    // Type names exist only in the method names here. "Int", for example, gives putInt and
    // putIntArray, and both store the value as it comes.
    for (const std::string type : {"Boolean", "Char", "Byte", "Int", "Long", "Float", "Double", "String"})
        bundle.Method("put" + type, PutField).Method("put" + type + "Array", PutField);
    bundle.Method("get", GetField).Method("getBundle", GetField).Method("keySet", [](const DeviceCall& call) {
        const std::vector<std::string> keys = call.m_Self.GetFieldNames();
        // The keys are wrapped into one array value, because the constructor of the set takes a
        // single argument, "elements". Passed singly, each key would count as an argument of its
        // own.
        return DeviceObject::New("java.util.Set", {DeviceValue::MakeArray(DeviceArgs(keys.begin(), keys.end()))});
    });
    bridge.Define("java.util.Set").Constructor({"elements"}).Getter("toArray", "elements");
}

void DefineAddresses(DeviceBridge& bridge) {
    bridge.Define(URI)
        .Constructor({"scheme", "part", "fragment"})
        .StaticMethod("fromParts", [](const DeviceCall& call) { return DeviceObject::New(URI, call.m_Args); });
    bridge.Define("androidx.core.content.FileProvider").StaticMethod("getUriForFile", [](const DeviceCall& call) {
        // The third argument is the file; the two before it are not used. A file with the path
        // "a/b.png" becomes an address with the scheme "file" and the part "a/b.png", and no
        // fragment is given.
        return DeviceObject::New(URI, {"file", call[2].AsObject().Get("path")});
    });
    bridge.Define("android.content.ContentResolver").Method("getType", [](const DeviceCall& call) {
        // The type is judged by the ending alone, without opening the file, and the comparison is
        // case-sensitive: "a.PNG" gives "application/octet-stream".
        return call[0].AsObject().Get("part").AsText().ends_with(".png") ? "image/png" : "application/octet-stream";
    });
}

} // namespace

void DefineIntentClasses(DeviceBridge& bridge) {
    DefineBundle(bridge);
    DefineAddresses(bridge);
    bridge.Define(INTENT)
        .Constructor({"action"})
        .StaticField("ACTION_SEND", ACTION_SEND)
        .StaticField("EXTRA_STREAM", EXTRA_STREAM)
        .StaticField("EXTRA_TEXT", EXTRA_TEXT)
        .StaticField("EXTRA_SUBJECT", EXTRA_SUBJECT)
        .StaticField("FLAG_GRANT_READ_URI_PERMISSION", FLAG_GRANT_READ_URI_PERMISSION)
        .StaticMethod("createChooser", CreateChooser)
        .Setter("setAction", "action")
        .Setter("setType", "type")
        .Setter("setData", "data")
        .Setter("addFlags", "flags")
        .Method("setClass", [](const DeviceCall& call) { call.m_Self.Set("receiver", call[1]); })
        .Method("putExtra", PutField);
    // The rest of this class is defined in DefineActivityClasses; this method is added here,
    // beside the intents it handles.
    bridge.Define("android.app.Activity").Method("startActivity", StartActivity);
}

} // namespace platform
