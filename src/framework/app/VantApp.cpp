/*
 * Connects the game with the Android device it runs on. Device reports come in as named messages,
 * whose handlers OnCreate registers, and requests go out as Java calls through VantApp_AndroidJava
 * and DeviceObject. Online status has two sources, a repeated poll and a device message, and both
 * end in SetOnlineStatus, which stores the status and tells listeners. The bundle version also has
 * two: OnCreate reads it from the version XML, and a later device message replaces it.
 */
#include "framework/app/VantApp.h"

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/render/Screenshots.h"
#include "engine/render/Texture.h"
#include "framework/app/VantApp_AndroidJava.h"
#include "framework/util/URLBuilder.h"
#include "platform/formats/Numbers.h"
#include "platform/formats/Texts.h"
#include "platform/formats/XmlDocument.h"
#include "platform/net/Reachability.h"
#include "ui/cUIManager.h"

#include <sys/utsname.h>

using namespace engine;
using namespace platform;

namespace Vantor {
namespace {

constexpr float REACHABILITY_INTERVAL = 3;
constexpr float NOTIFICATION_CHECK_DELAY = 4;

/// Messages from the device that are only worth a line in the log.
constexpr std::array<std::pair<const char*, const char*>, 8> LOGGED_MESSAGES = {{
    {"onImageSaveSuccess", "Image Save Succeeded"},
    {"onReplayKitBecameAvailable", "ReplayKit is available on this platform"},
    {"onReplayKitBecameUnvailable", "ReplayKit is not available right now"},
    {"onReplayKitStoppedWithError", "ReplayKit has crashed..."},
    {"onReplayKitStarted", "ReplayKit started recording"},
    {"onReplayKitStartError", "ReplayKit could not start recording"},
    {"onReplayKitStopped", "ReplayKit stopped recording"},
    {"onReplayKitStopError", "ReplayKit could not stop recording"},
}};

// Carrier data of whatever generation is reported as 3G, and a value that is neither carrier nor
// local network counts as offline.
VantApp::eOnlineStatus ToOnlineStatus(eReachability reachability) {
    if (reachability == eReachability::CARRIER_DATA)
        return VantApp::ONLINE_STATUS_3G;
    return reachability == eReachability::LOCAL_NETWORK ? VantApp::ONLINE_STATUS_WIFI : VantApp::ONLINE_STATUS_NONE;
}

// Turns an empty string into an absent value, so the share call can tell "not given" from text.
VantApp_AndroidJava::OptionalText UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

} // namespace

void VantApp::OnCreate() {
    m_Instance = this;
    m_CanAccessOSSettings = true;
    // Handlers are registered before the version XML is read, and a version message handled after
    // OnCreate overrides the XML's value.
    ListenToDevice();
    CallEvery(REACHABILITY_INTERVAL, REACHABILITY_INTERVAL, [this] { ReachabilityCheck(); });
    ReadVersionXML();
}

void VantApp::ListenToDevice() {
    const auto listen = [this](const char* message, Messages::Handler handler) {
        Messages::Register(*this, message, std::move(handler));
    };
    // The capture copies the pointer, not the loop's reference. It points to a string literal, so
    // the handler can use it long after the loop has ended.
    for (const auto& [message, line] : LOGGED_MESSAGES)
        listen(message, [text = line](const std::string&) { Log::Info("{}", text); });
    listen("onNativeAlertCallback", std::bind_front(&VantApp::onNativeAlertCallback, this));
    listen("onReachabilityChanged", std::bind_front(&VantApp::onReachabilityChanged, this));
    listen("onSafeAreaChanged", std::bind_front(&VantApp::onSafeAreaChanged, this));
    listen("onGetBundleVersion", [this](const std::string& version) { m_BundleVersion = version; });
    listen("onNotificationsAuthorised", [](const std::string&) {});
    listen("onImageSaveFailed", [this](const std::string&) { onImageSaveFailed(); });
    listen("onDontHaveUserNotificationPermissions",
           [this](const std::string&) { onDontHaveUserNotificationPermissions(); });
    // These two names also stand in LOGGED_MESSAGES, where they are tied to a log line; here they
    // are tied to the error shown to the player.
    listen("onReplayKitStoppedWithError", [this](const std::string&) { ShowReplayKitError(); });
    listen("onReplayKitStopError", [this](const std::string&) { ShowReplayKitError(); });
}

void VantApp::ReadVersionXML() {
    if (!m_VersionXML) {
        Log::Error("Unable to read Versions XML! Ensure this is assigned in the VantApp component");
        return;
    }
    XmlDocument document;
    document.Load(*m_VersionXML);
    const XmlNode version = document.Root().SelectSingleNode("Version");
    // Without a Version node the method leaves both version fields as they were.
    if (!version)
        return;
    // Text that is not an integer counts as 0, so one bad entry does not stop the others from
    // being read.
    const auto number = [&version](const char* name) {
        return ParseInt(version.SelectSingleNode(name).InnerText()).value_or(0);
    };
    m_P4Version = number("P4");
    const int patch = number("StringVersionBuild");
    // The numbered placeholders let one argument list serve both patterns: major 2, minor 5, patch
    // 3 and build 31 give "2.5.3 (31)", while patch 0 gives "2.5 (31)" and leaves its argument
    // unused. The pattern is chosen at run time, hence fmt::runtime in place of the compile-time
    // check.
    m_BundleVersion =
        fmt::format(fmt::runtime(patch != 0 ? "{0}.{1}.{2} ({3})" : "{0}.{1} ({3})"), number("StringVersionMajor"),
                    number("StringVersionMinor"), patch, number("TestFlightVersion"));
}

int VantApp::GetIOSMajorVersionNumber() const {
    // Zeroed first, so that the fields are valid empty strings even if uname fails.
    utsname system{};
    uname(&system);
    const std::string description = fmt::format("{} {}", system.sysname, system.release);
    // Keeps the run of digits and dots at the end of the text: "Linux 5.10.43" is cut after the
    // space to "5.10.43", and the first part gives 5. The view points into description, which must
    // therefore stay alive until the return.
    std::string_view version = std::string_view(description).substr(description.find_last_not_of("0123456789.") + 1);
    version.remove_prefix(version.starts_with('.') ? 1 : 0);
    // A trailing dot, or a first part that is not a number, gives -1.
    return version.ends_with('.') ? -1 : ParseInt(Split(version, '.').front()).value_or(-1);
}

void VantApp::ReachabilityCheck() {
    const eReachability reachability = GetInternetReachability();
    // Stores the new value and keeps the old one in a single step, so that an unchanged poll
    // raises no event. Going from NONE to LOCAL_NETWORK reports Wi-Fi with wasOffline true; going
    // from carrier data to LOCAL_NETWORK reports it with false.
    const int before = std::exchange(m_AppReachability, static_cast<int>(reachability));
    if (before != m_AppReachability)
        SetOnlineStatus(ToOnlineStatus(reachability), before == static_cast<int>(eReachability::NONE));
}

void VantApp::onReachabilityChanged(const std::string& status) {
    // The text must be the number of an eOnlineStatus value, since it is cast directly; other text
    // is ignored. IsOnline is evaluated before SetOnlineStatus stores the new status, so it
    // describes the state before the change. Unlike the poll, this raises the event even when the
    // status is the same.
    if (const std::optional<int> value = ParseInt(status))
        SetOnlineStatus(static_cast<eOnlineStatus>(*value), !IsOnline());
}

void VantApp::SetOnlineStatus(eOnlineStatus status, bool wasOffline) {
    // Stored before the event is raised, so listeners that read m_OnlineStatus see the new value.
    m_OnlineStatus = status;
    OnReachabilityChanged.Raise(status, wasOffline);
}

// Takes all four insets or none: "0,44,0,34" is applied, while "0,44,0" or a part that is not a
// number leaves the current safe areas in place.
void VantApp::onSafeAreaChanged(const std::string& insets) {
    constexpr std::size_t SIDES = 4;
    std::vector<float> values;
    for (const std::string_view part : Split(insets, ',')) {
        const std::optional<float> value = ParseFloat(part);
        if (!value)
            return;
        values.push_back(*value);
    }
    if (values.size() == SIDES)
        cUIManager::SetSafeAreas(values[0], values[1], values[2], values[3]);
}

void VantApp::RegisterUserNotificationService(bool bRespondToNoPermissions) {
    StartRoutine(CheckNotificationPermissions_Delay(bRespondToNoPermissions));
}

// The flag is taken by value, so the coroutine holds its own copy across the wait, after the
// caller has returned.
Routine VantApp::CheckNotificationPermissions_Delay(bool bRespondToNoPermissions) {
    co_await WaitSeconds{NOTIFICATION_CHECK_DELAY};
    _CheckUserNotificationPermissions(bRespondToNoPermissions);
}

void VantApp::_CheckUserNotificationPermissions(bool respondToNoPermissions) {
    bool blocked = false;
    try {
        const DeviceObject service =
            VantApp_AndroidJava::GetCurrentActivity().CallObject("getSystemService", {"notification"});
        // The service reports whether notifications are enabled, hence the negation. The player is
        // bothered only if they are blocked and the caller asked for a response.
        blocked = !service.Call("areNotificationsEnabled").AsBool();
    } catch (const DeviceError&) {
        return; // A device that cannot tell is no reason to send the player to its settings.
    }
    if (blocked && respondToNoPermissions)
        onDontHaveUserNotificationPermissions();
}

void VantApp::_OpenSettings() {
    try {
        // This action opens Android's general settings screen, not the page of this app. A device
        // error is logged and does not reach the caller.
        const DeviceObject intent = DeviceObject::New("android.content.Intent", {"android.settings.SETTINGS"});
        VantApp_AndroidJava::GetCurrentActivity().Call("startActivity", {intent});
    } catch (const DeviceError& error) {
        Log::Error("{}", error.what());
    }
}

std::string VantApp::APP_IN_STORE_URL() const {
    return URLBuilder::GetAppInStoreURL(this);
}

std::string VantApp::RATE_APP_URL() const {
    return APP_IN_STORE_URL();
}

std::string VantApp::SHARE_APP_URL() const {
    return URLBuilder::GetShareAppURL(this);
}

void VantApp::OpenVantorOnAppStore() {
    URLBuilder::ShowMoreGames();
}

bool VantApp::IsFacebookAppInstalled(bool forceRefresh) {
    // The answer is cached, because finding it takes calls into Java. The checked flag is set
    // after the query, so a query that throws is tried again next time; forceRefresh catches an
    // app installed or removed since.
    if (forceRefresh || !m_HasCheckedForFacebookAppInstalled) {
        m_FacebookAppInstalled = _IsFacebookAppInstalled();
        m_HasCheckedForFacebookAppInstalled = true;
    }
    return m_FacebookAppInstalled;
}

bool VantApp::_IsFacebookAppInstalled() const {
    const DeviceObject packages = VantApp_AndroidJava::GetCurrentActivity().CallObject("getPackageManager");
    // Android returns a null intent when the package is not installed or has nothing to launch, so
    // the call must allow null; the cast turns that into false.
    return static_cast<bool>(
        VantApp_AndroidJava::CallNullableMethod(packages, "getLaunchIntentForPackage", {"com.facebook.katana"}));
}

std::string VantApp::GetNativeTimeZone() const {
    // Gives the Java zone ID, such as "Europe/Paris", and not an offset from UTC.
    return DeviceObject::FindClass("java.util.TimeZone").CallStaticObject("getDefault").Call("getID").AsText();
}

TexturePtr VantApp::TakeScreenshot() {
    // The member keeps only the newest screenshot. A caller still holding an earlier pointer
    // shares ownership of that texture, so it remains valid.
    m_ScreenshotTexture = std::make_shared<Texture>(Screenshots::Take());
    return m_ScreenshotTexture;
}

void VantApp::ShowShareSheet(const std::string& title, const std::string& subject, const TexturePtr& texture,
                             const std::string& url) {
    // Stays empty when there is no texture, so the sheet can be shown with text or a URL alone.
    // Otherwise the PNG data is copied into the byte type that the Java side takes.
    std::optional<Bytes> image;
    if (texture) {
        const auto png = texture->EncodePng();
        image.emplace(png.begin(), png.end());
    }
    _ShowShareSheet(title, subject, image, url);
}

void VantApp::_ShowShareSheet(const std::string& title, const std::string& subject,
                              const std::optional<Bytes>& encodedImage, const std::string& url) {
    VantApp_AndroidJava::ShowShareSheet(UnlessEmpty(title), UnlessEmpty(subject), encodedImage, UnlessEmpty(url));
}

} // namespace Vantor
