#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/crypto/Bytes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct Texture;
}

namespace Vantor {

/// The app as the device sees it: its version, its network state and identifiers, native alerts, the share sheet
/// and store links. Its object must be named OBJECT_NAME, since the device addresses messages to that name.
class VantApp final : public engine::Component {
public:
    enum class eOnlineStatus { ONLINE_STATUS_NONE = 0, ONLINE_STATUS_WIFI = 1, ONLINE_STATUS_3G = 2 };

    /// Decides what an alert's buttons do.
    enum class eNativeMessageType {
        /// They only close it.
        NATIVE_MESSAGE_STANDARD = 0,
        /// The second opens the device's settings.
        NATIVE_MESSAGE_GO_TO_SETTINGS = 1,
        /// Any opens the store page.
        NATIVE_MESSAGE_FORCE_UPDATE_VERSION = 2,
        /// The second opens the store page.
        NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION = 3,
    };
    using enum eOnlineStatus;
    using enum eNativeMessageType;

    /// A search-index entry, for platforms that have such an index.
    struct cCoreSpotlightSetup {
        std::string m_Title;
        std::vector<std::string> m_AlternateNames;
        std::string m_description;
        std::vector<std::string> m_Keywords;
        std::string m_Image = "AppIcon76x76";
    };

    static constexpr const char* OBJECT_NAME = "VantApp";

    static inline engine::Ref<VantApp> m_Instance;
    /// The new status, and whether the device was offline before.
    static inline engine::Event<eOnlineStatus, bool> OnReachabilityChanged;

    // Set in the scene

    /// Alert texts are looked up as localisation terms.
    bool m_UseTransalation = true;
    /// The text of the build's version file.
    std::optional<std::string> m_VersionXML;
    std::string m_iOS_AppID = "000000000";
    std::string m_GameName = "Pellomar";
    std::vector<cCoreSpotlightSetup> m_CoreSpotlightSetup;

    // Read by the rest of the game

    /// None until the first check, three seconds after creation.
    eOnlineStatus m_OnlineStatus = ONLINE_STATUS_NONE;
    /// As shown to players, such as "1.4.2 (57)".
    std::string m_BundleVersion;
    /// The build number.
    int m_P4Version = 0;
    bool m_CanAccessOSSettings = false;

    // Instance, versions and network

    static engine::Ref<VantApp> GetInstance() { return m_Instance; }
    const std::string& GetBundleVersion() const { return m_BundleVersion; }
    int GetP4Version() const { return m_P4Version; }
    const std::string& GetAppID() const { return m_iOS_AppID; }
    /// The first number of the version that ends the system's description, or -1.
    int GetIOSMajorVersionNumber() const;
    bool IsOnline() const { return m_OnlineStatus != ONLINE_STATUS_NONE; }
    eOnlineStatus GetOnlineStatus() const { return m_OnlineStatus; }

    // Identifiers

    /// This installation's GUID, kept in a file of the data folder. It never fails: at worst the GUID is new.
    static std::string GetUniqueID();
    /// The key of the asset manifests, as Base64. It follows from the package identifier alone.
    static const std::string& GetUniqueGameID();

    // Alerts. The texts are shown as they are given.

    void ShowNativeAlert(eNativeMessageType messageType, const std::string& title, const std::string& message,
                         const std::string& cancelButton);
    void ShowNativeAlert(eNativeMessageType messageType, const std::string& title, const std::string& message,
                         const std::string& cancelButton, const std::string& otherButton);
    bool IsShowingNativeMessage() const { return !m_UnansweredAlerts.empty(); }
    eNativeMessageType GetLastShownNativeMessage() const { return m_LastNativeMessageType; }
    /// Neither of these two is shown again while it is on screen.
    void ShowVersionUpdate();
    void ShowVersionForceUpdate();
    void ShowReplayKitError();
    void ShowReplayKitUnavailable();

    // Notifications and settings

    /// Four seconds later, asks the device whether notifications are blocked, and if so may offer its settings.
    void RegisterUserNotificationService(bool bRespondToNoPermissions);
    void _CheckUserNotificationPermissions(bool respondToNoPermissions);
    bool _CanOpenSettings() const { return true; }
    void _OpenSettings();

    // The store, other apps and the device

    std::string APP_IN_STORE_URL() const;
    std::string RATE_APP_URL() const;
    std::string SHARE_APP_URL() const;
    static void OpenVantorOnAppStore();
    bool IsFacebookAppInstalled(bool forceRefresh);
    /// Such as "Europe/Paris". Throws when the device cannot tell.
    std::string GetNativeTimeZone() const;

    // Sharing

    /// The whole frame as it stands. The next call replaces it.
    std::shared_ptr<const engine::Texture> TakeScreenshot();
    void ShowShareSheet(const std::string& title, const std::string& subject,
                        const std::shared_ptr<const engine::Texture>& texture, const std::string& url);

    // Features of other platforms, which have no effect on this one

    void UpdateBundleVersion() {}
    void _EnableUserNotification(bool /*bRegisterForRemoteNotifications*/) {}
    void ClearNotificationBadges() {}
    bool RequestNativeAppReview() { return false; }
    bool IsOtherAudioPlaying() const { return false; }
    void EnableScreenEdgeProtection(bool /*enable*/) {}
    void SaveTextureToCameraRoll(const std::shared_ptr<const engine::Texture>& /*texture*/) {}
    bool IsReplayKitAvailable() const { return false; }
    bool IsReplayKitRecording() const { return false; }
    void ToggleReplayKit(bool /*useMicrophone*/) {}
    void ReplayKitStartRecording(bool /*useMicrophone*/) {}
    void ReplayKitStopRecording() {}
    void SpotlightRegisterSearchTerms() {}
    static void TimestampLog(const std::string& /*message*/) {}

private:
    void OnCreate() override;

    void ReadVersionXML();
    void ReachabilityCheck();
    void SetOnlineStatus(eOnlineStatus status, bool wasOffline);
    engine::Routine CheckNotificationPermissions_Delay(bool bRespondToNoPermissions);
    bool _IsFacebookAppInstalled() const;
    void _ShowShareSheet(const std::string& title, const std::string& subject,
                         const std::optional<platform::Bytes>& encodedImage, const std::string& url);

    void _ShowNativeAlert(const std::string& title, const std::string& message, const std::string& cancelButton);
    void _ShowNativeAlertTwoButtons(const std::string& title, const std::string& message,
                                    const std::string& cancelButton, const std::string& otherButton);
    bool IsShowing(eNativeMessageType messageType) const;

    // Messages from the device

    void ListenToDevice();
    void onNativeAlertCallback(const std::string& buttonCode);
    void onReachabilityChanged(const std::string& status);
    void onSafeAreaChanged(const std::string& insets);
    void onImageSaveFailed();
    void onDontHaveUserNotificationPermissions();

    eNativeMessageType m_LastNativeMessageType = NATIVE_MESSAGE_STANDARD;
    /// Oldest first, which is the order in which the device shows them.
    std::vector<eNativeMessageType> m_UnansweredAlerts;
    int m_AppReachability = 0;
    bool m_FacebookAppInstalled = false;
    bool m_HasCheckedForFacebookAppInstalled = false;
    std::shared_ptr<const engine::Texture> m_ScreenshotTexture;
};

} // namespace Vantor
