/*
 * Carries alert and share requests to Android's UI thread and sends the player's answer to an
 * alert back to the app object. ShowNativeAlert and ShowShareSheet each queue a request and then
 * post a runnable, which takes one request out and builds the dialog or the share intent from it.
 * Translations and the picture file are prepared before the runnable is posted. The answer travels
 * as a message to VantApp::OBJECT_NAME with the button code as text.
 */
#include "framework/app/VantApp_AndroidJava.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/app/VantApp.h"
#include "platform/device/DeviceBridge.h"
#include "platform/localisation/Localisation.h"

#include <mutex>
#include <queue>
#include <system_error>

using namespace engine;
using namespace platform;

namespace Vantor {
namespace {

using OptionalText = VantApp_AndroidJava::OptionalText;

constexpr const char* FILE_PROVIDER = "androidx.core.content.FileProvider";
constexpr const char* INTENT = "android.content.Intent";
// These are the values of Android's DialogInterface and choose a button's place in the dialog.
// They are not the codes reported to the app, which are CANCEL_BUTTON_CODE and OTHER_BUTTON_CODE.
constexpr int BUTTON_POSITIVE = -1;
constexpr int BUTTON_NEGATIVE = -2;

struct sAlertRequest {
    std::string title;
    std::string message;
    std::string cancelButton;
    OptionalText otherButton;
};

struct sShareRequest {
    OptionalText text;
    OptionalText subject;
    // Empty both when no picture was given and when it could not be written.
    OptionalText imagePath;
    /// Translated beforehand, since the UI thread must not touch the localisation.
    std::string otherTitle;
    std::string imageTitle;
    std::string textTitle;
};

/// Carries requests from the main thread to the device's UI thread.
template <class Request>
class RequestQueue {
public:
    void Enqueue(Request request) {
        const std::lock_guard lock(m_Lock);
        m_Requests.push(std::move(request));
    }

    /// Every request posts one runnable, so one is always waiting.
    Request Dequeue() {
        const std::lock_guard lock(m_Lock);
        // Calling front() on an empty queue is undefined, so a request must be queued before its
        // runnable is posted.
        Request request = std::move(m_Requests.front());
        m_Requests.pop();
        return request;
    }

private:
    std::mutex m_Lock;
    std::queue<Request> m_Requests;
};

RequestQueue<sAlertRequest> m_NativeAlertQueue;
RequestQueue<sShareRequest> m_ShareSheetQueue;

DeviceObject ObjectOrNone(const DeviceValue& result) {
    return result.IsNull() ? DeviceObject() : result.AsObject();
}

template <class Callback>
std::shared_ptr<DeviceProxy> MakeCallback(int code) {
    return std::make_shared<Callback>(code);
}

OptionalText WriteImage(const DeviceObject& activity, const Bytes& image) {
    // The path is the same for each share, so the file holds one picture at a time.
    const std::string path =
        activity.CallObject("getCacheDir").Call("getPath").AsText() + "/images/screenshot_image.png";
    try {
        Files::Write(path, AsText(image));
    } catch (const std::system_error& error) {
        Log::Error("The picture to share could not be written: {}", error.what());
        return std::nullopt;
    }
    return path;
}

// Other apps cannot open a file in this app's cache by its path, so the picture is handed over as
// a content address made by the file provider.
void AttachImage(const DeviceObject& intent, const std::string& authority, const std::string& path) {
    const DeviceObject activity = VantApp_AndroidJava::GetCurrentActivity();
    const DeviceObject file = DeviceObject::New("java.io.File", {path});
    const DeviceObject uri =
        DeviceObject::FindClass(FILE_PROVIDER).CallStaticObject("getUriForFile", {activity, authority, file});
    intent.Call("setType", {activity.CallObject("getContentResolver").Call("getType", {uri})});
    intent.Call("putExtra", {intent.GetStatic("EXTRA_STREAM"), uri});
    // Without this flag the app that receives the share would be refused when it opens the
    // address.
    intent.Call("addFlags", {intent.GetStatic("FLAG_GRANT_READ_URI_PERMISSION")});
}

} // namespace

VantApp_AndroidJava::NativeAlertCallback::NativeAlertCallback(std::string interfaceName, int code)
    : DeviceProxy(std::move(interfaceName)), data(std::to_string(code)) {}

void VantApp_AndroidJava::NativeAlertCallback::call() const {
    // The receiver is found by object and method name at run time, so renaming
    // onNativeAlertCallback on one side alone would still compile but lose the answers.
    GetPlayerClass().CallStatic("sendMessage", {VantApp::OBJECT_NAME, "onNativeAlertCallback", data});
}

VantApp_AndroidJava::NativeAlertClickCallback::NativeAlertClickCallback(int code)
    : NativeAlertCallback("android.content.DialogInterface$OnClickListener", code) {}

void VantApp_AndroidJava::NativeAlertClickCallback::Invoke(std::string_view method, const DeviceArgs&) {
    if (method == "onClick")
        call();
}

VantApp_AndroidJava::NativeAlertCancelCallback::NativeAlertCancelCallback(int code)
    : NativeAlertCallback("android.content.DialogInterface$OnCancelListener", code) {}

void VantApp_AndroidJava::NativeAlertCancelCallback::Invoke(std::string_view method, const DeviceArgs&) {
    if (method == "onCancel")
        call();
}

DeviceObject VantApp_AndroidJava::GetPlayerClass() {
    return DeviceObject::FindClass(DeviceBridge::PLAYER_CLASS);
}

DeviceObject VantApp_AndroidJava::GetCurrentActivity() {
    // Read anew on each call, since Android can replace the activity while the game runs.
    return GetPlayerClass().GetStatic("currentActivity").AsObject();
}

DeviceObject VantApp_AndroidJava::CallNullableMethod(const DeviceObject& obj, std::string_view methodName,
                                                     const DeviceArgs& args) {
    return ObjectOrNone(obj.Call(methodName, args));
}

DeviceObject VantApp_AndroidJava::CallNullableStaticMethod(const DeviceObject& obj, std::string_view methodName,
                                                           const DeviceArgs& args) {
    return ObjectOrNone(obj.CallStatic(methodName, args));
}

bool VantApp_AndroidJava::isNullJavaObjectException(const std::exception& e) {
    return dynamic_cast<const DeviceNullError*>(&e) != nullptr;
}

void VantApp_AndroidJava::ShowNativeAlert(const std::string& title, const std::string& message,
                                          const std::string& cancelButton, const OptionalText& otherButton) {
    // Fetched before the request is queued: if this throws, no request is left without a runnable.
    // A leftover request would make each later runnable show the alert before its own.
    const DeviceObject activity = GetCurrentActivity();
    m_NativeAlertQueue.Enqueue({title, message, cancelButton, otherButton});
    activity.Call("runOnUiThread", {DeviceProxy::MakeRunnable(showNativeAlertOnUiThread)});
}

void VantApp_AndroidJava::showNativeAlertOnUiThread() {
    const sAlertRequest request = m_NativeAlertQueue.Dequeue();
    const DeviceObject dialog =
        DeviceObject::New("android.app.AlertDialog$Builder", {GetCurrentActivity()}).CallObject("create");
    dialog.Call("setTitle", {request.title});
    dialog.Call("setMessage", {request.message});
    // The first button takes the positive place when alone and the negative one beside a second,
    // but reports code 0 either way. "Not Now" with "OK" thus gives "Not Now" at -2 with code 0
    // and "OK" at -1 with code 1.
    dialog.Call("setButton", {request.otherButton ? BUTTON_NEGATIVE : BUTTON_POSITIVE, request.cancelButton,
                              MakeCallback<NativeAlertClickCallback>(CANCEL_BUTTON_CODE)});
    if (request.otherButton) {
        dialog.Call("setButton",
                    {BUTTON_POSITIVE, *request.otherButton, MakeCallback<NativeAlertClickCallback>(OTHER_BUTTON_CODE)});
    }
    // The back key and touches outside no longer close the alert, so the player has to press a
    // button. The cancel listener reports code 0 if the dialog is cancelled in another way.
    dialog.Call("setCancelable", {false});
    dialog.Call("setOnCancelListener", {MakeCallback<NativeAlertCancelCallback>(CANCEL_BUTTON_CODE)});
    dialog.Call("show");
}

void VantApp_AndroidJava::ShowShareSheet(const OptionalText& title, const OptionalText& subject,
                                         const std::optional<Bytes>& encodedImage, const OptionalText& url) {
    const DeviceObject activity = GetCurrentActivity();
    // A title "Look" and a URL U are sent as "Look U". If one is missing, the other stands alone;
    // if both are, the text stays empty and no EXTRA_TEXT is added.
    OptionalText text = title ? title : url;
    if (title && url)
        text = *title + " " + *url;
    // All three chooser titles are looked up now, because the choice among them falls on the UI
    // thread, once it is known whether the picture can be attached.
    m_ShareSheetQueue.Enqueue({text, subject, encodedImage ? WriteImage(activity, *encodedImage) : std::nullopt,
                               Localisation::Get("System/SYS_SHARE_OTHER"), Localisation::Get("System/SYS_SHARE_IMAGE"),
                               Localisation::Get("System/SYS_SHARE_TEXT")});
    activity.Call("runOnUiThread", {DeviceProxy::MakeRunnable(showShareSheetOnUiThread)});
}

void VantApp_AndroidJava::showShareSheetOnUiThread() {
    const sShareRequest request = m_ShareSheetQueue.Dequeue();
    const DeviceObject intent = DeviceObject::New(INTENT);
    intent.Call("setAction", {intent.GetStatic("ACTION_SEND")});

    std::string chooserTitle = request.text ? request.textTitle : request.otherTitle;
    // The provider is looked up only if there is a picture file. Without a provider the share goes
    // on without the picture and keeps the title chosen above.
    if (const OptionalText authority = request.imagePath ? getFileProviderAuthority() : std::nullopt) {
        AttachImage(intent, *authority, *request.imagePath);
        chooserTitle = request.imageTitle;
    }
    if (request.text)
        intent.Call("putExtra", {intent.GetStatic("EXTRA_TEXT"), *request.text});
    if (request.subject)
        intent.Call("putExtra", {intent.GetStatic("EXTRA_SUBJECT"), *request.subject});
    GetCurrentActivity().Call("startActivity", {intent.CallStatic("createChooser", {intent, chooserTitle})});
}

OptionalText VantApp_AndroidJava::getFileProviderAuthority() {
    try {
        const DeviceObject activity = GetCurrentActivity();
        const DeviceObject packages = activity.CallObject("getPackageManager");
        // Android fills in the `providers` field only when GET_PROVIDERS is asked for.
        const DeviceObject info = packages.CallObject(
            "getPackageInfo", {activity.Call("getPackageName"), packages.GetStatic("GET_PROVIDERS")});
        // The provider is recognised by its class name, so the app may declare it under whatever
        // authority it likes.
        for (const DeviceValue& provider : info.Get("providers").AsArray())
            if (provider.AsObject().Get("name").AsText() == FILE_PROVIDER)
                return provider.AsObject().Get("authority").AsText();
    } catch (const DeviceError& error) {
        Log::Warning("The file provider could not be looked up: {}", error.what());
    }
    return std::nullopt;
}

} // namespace Vantor
