/*
 * Builds the texts of the framework's alerts, hands them to the device and acts on the button code
 * that comes back. Both ShowNativeAlert overloads list the alert's type in m_UnansweredAlerts
 * before passing the texts on, and onNativeAlertCallback takes the oldest type off again, so
 * answers must arrive in the order in which the alerts were requested. The answer carries a button
 * code and nothing about the alert, hence the listed type decides whether the settings or the
 * store page opens.
 */
#include "framework/app/VantApp.h"

#include "engine/core/Log.h"
#include "framework/app/VantApp_AndroidJava.h"
#include "platform/device/UrlOpener.h"
#include "platform/formats/Numbers.h"
#include "platform/formats/Texts.h"
#include "platform/localisation/Localisation.h"

using namespace engine;
using namespace platform;

namespace Vantor {
namespace {

/// The framework's alerts work in a game that has not translated them.
struct sAlertText {
    const char* term;
    const char* english;

    // With `translate` false the lookup is skipped and the English text is returned; a term
    // without a translation ends the same way.
    std::string Get(bool translate) const {
        const std::string* translation = translate ? Localisation::Find(term) : nullptr;
        return translation ? *translation : english;
    }
};

constexpr sAlertText OK = {"System/SYS_OK_01", "OK"};
constexpr sAlertText CANCEL = {"System/SYS_CANCEL_01", "Cancel"};
constexpr sAlertText NOT_NOW = {"System/SYS_NOTNOW_01", "Not Now"};
constexpr sAlertText SETTINGS = {"System/SYS_SETTINGS_01", "Settings"};
constexpr sAlertText NEW_VERSION = {"System/SYS_NEW_VERSION_01", "New Version"};
// The English texts of these two are equal, but the terms differ, so a translation can word the
// forced and the optional update differently.
constexpr sAlertText MUST_UPDATE = {"System/SYS_NEW_VERSION_02", "A new version is available. Update now?"};
constexpr sAlertText MAY_UPDATE = {"System/SYS_NEW_VERSION_03", "A new version is available. Update now?"};
constexpr sAlertText NOTIFICATIONS = {"System/SYS_NOTIF_01", "Notifications"};
constexpr sAlertText NOTIFICATIONS_BLOCKED = {
    "System/SYS_NOTIF_02_GP", "To ensure you receive notifications, open Settings - Sound & notification - App "
                              "notifications and set Block all for [GameName] to the OFF position."};
constexpr sAlertText ERROR = {"System/SYS_ERR_01", "Error"};
constexpr sAlertText SAVE_FAILED = {
    "System/SYS_WALL_SAVE_ERR_01",
    "The wallpaper could not be saved to your camera roll. Please check your settings to ensure [GameName] has "
    "permission to save to your photos and you have enough free space."};
constexpr sAlertText RECORDING_UNAVAILABLE = {"System/SYS_RK_ERR_01", "ReplayKit is currently unavailable."};
constexpr sAlertText RECORDING_FAILED = {"System/SYS_RK_ERR_02", "An error occured with ReplayKit."};
// Replaced after the lookup, so a translation must keep this placeholder, spelt exactly so, if the
// game's name is to appear in it.
constexpr const char* GAME_NAME = "[GameName]";

} // namespace

void VantApp::ShowNativeAlert(eNativeMessageType messageType, const std::string& title, const std::string& message,
                              const std::string& cancelButton) {
    // The type is recorded before the device is called, so that it is already listed when the
    // answer arrives.
    m_UnansweredAlerts.push_back(m_LastNativeMessageType = messageType);
    _ShowNativeAlert(title, message, cancelButton);
}

void VantApp::ShowNativeAlert(eNativeMessageType messageType, const std::string& title, const std::string& message,
                              const std::string& cancelButton, const std::string& otherButton) {
    m_UnansweredAlerts.push_back(m_LastNativeMessageType = messageType);
    _ShowNativeAlertTwoButtons(title, message, cancelButton, otherButton);
}

void VantApp::_ShowNativeAlert(const std::string& title, const std::string& message, const std::string& cancelButton) {
    VantApp_AndroidJava::ShowNativeAlert(title, message, cancelButton, std::nullopt);
}

void VantApp::_ShowNativeAlertTwoButtons(const std::string& title, const std::string& message,
                                         const std::string& cancelButton, const std::string& otherButton) {
    VantApp_AndroidJava::ShowNativeAlert(title, message, cancelButton, otherButton);
}

bool VantApp::IsShowing(eNativeMessageType messageType) const {
    // An alert counts as showing from its request until its answer is handled, which includes the
    // time it waits behind other alerts.
    return std::ranges::find(m_UnansweredAlerts, messageType) != m_UnansweredAlerts.end();
}

void VantApp::ShowVersionUpdate() {
    const bool translate = m_UseTransalation;
    if (!IsShowing(NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION)) {
        ShowNativeAlert(NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION, NEW_VERSION.Get(translate), MAY_UPDATE.Get(translate),
                        NOT_NOW.Get(translate), OK.Get(translate));
    }
}

void VantApp::ShowVersionForceUpdate() {
    const bool translate = m_UseTransalation;
    if (!IsShowing(NATIVE_MESSAGE_FORCE_UPDATE_VERSION)) {
        // With a single button the player cannot decline, and onNativeAlertCallback opens the
        // store page whichever code it reads for this type.
        ShowNativeAlert(NATIVE_MESSAGE_FORCE_UPDATE_VERSION, NEW_VERSION.Get(translate), MUST_UPDATE.Get(translate),
                        OK.Get(translate));
    }
}

void VantApp::ShowReplayKitError() {
    ShowNativeAlert(NATIVE_MESSAGE_STANDARD, "ReplayKit", RECORDING_FAILED.Get(true), OK.Get(true));
}

void VantApp::ShowReplayKitUnavailable() {
    ShowNativeAlert(NATIVE_MESSAGE_STANDARD, "ReplayKit", RECORDING_UNAVAILABLE.Get(true), OK.Get(true));
}

void VantApp::onDontHaveUserNotificationPermissions() {
    const bool translate = m_UseTransalation;
    ShowNativeAlert(NATIVE_MESSAGE_GO_TO_SETTINGS, NOTIFICATIONS.Get(translate),
                    ReplaceAll(NOTIFICATIONS_BLOCKED.Get(translate), GAME_NAME, m_GameName), NOT_NOW.Get(translate),
                    SETTINGS.Get(translate));
}

void VantApp::onImageSaveFailed() {
    Log::Info("Image Save Failed");
    const bool translate = m_UseTransalation;
    const std::string message = ReplaceAll(SAVE_FAILED.Get(translate), GAME_NAME, m_GameName);
    // The settings button is offered only where the settings can be reached; otherwise the same
    // message gets one button that just closes it.
    if (m_CanAccessOSSettings) {
        ShowNativeAlert(NATIVE_MESSAGE_GO_TO_SETTINGS, ERROR.Get(translate), message, CANCEL.Get(translate),
                        SETTINGS.Get(translate));
    } else {
        ShowNativeAlert(NATIVE_MESSAGE_STANDARD, ERROR.Get(translate), message, OK.Get(translate));
    }
}

void VantApp::onNativeAlertCallback(const std::string& buttonCode) {
    // Used only when an answer arrives while no alert is listed.
    eNativeMessageType answered = m_LastNativeMessageType;
    // The entry is removed before the code is read, so even an unreadable answer keeps the list in
    // step with the alerts. If it stayed, the next answer would be matched to the wrong type, and
    // an update alert would go on counting as showing.
    if (!m_UnansweredAlerts.empty()) {
        answered = m_UnansweredAlerts.front();
        m_UnansweredAlerts.erase(m_UnansweredAlerts.begin());
    }
    const std::optional<int> code = ParseInt(buttonCode);
    if (!code) {
        Log::Info("Can't determine the button press");
        return;
    }
    Log::Info("Button pressed = {}", *code);
    const bool accepted = *code == VantApp_AndroidJava::OTHER_BUTTON_CODE;
    // With SUGGEST_UPDATE_VERSION and then STANDARD waiting, the code "1" takes the suggestion off
    // the front and opens the store page, while "0" takes it off and opens nothing. A forced
    // update does not look at `accepted`, so "0" leads to the store as well.
    if (answered == NATIVE_MESSAGE_GO_TO_SETTINGS && accepted)
        _OpenSettings();
    else if (answered == NATIVE_MESSAGE_FORCE_UPDATE_VERSION ||
             (answered == NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION && accepted))
        UrlOpener::Open(APP_IN_STORE_URL());
}

} // namespace Vantor
