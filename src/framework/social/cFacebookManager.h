#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/social/cFBSharing.h"
#include "framework/social/cSocialPlayerData.h"
#include "framework/social/eSocialType.h"
#include "platform/socialnetwork/SocialNetwork.h"

namespace Vantor::VQSocial {

class cFBLoginRewards;

/// The game's one client of the social network: login, the player's friends and their pictures, invitations, likes
/// and stories. Every outcome is announced through the static events. A malformed answer changes nothing.
class cFacebookManager final : public engine::Component {
public:
    /// Ordered: later states compare greater.
    enum class eFacebookState {
        STATE_NOT_LOGGED_IN = 0,
        STATE_LOGGING_IN = 100,
        STATE_LOGGED_IN = 200,
        STATE_BUSY = 300
    };
    enum class eFacebookConflictState {
        STATE_NO_CONFLICT,
        STATE_WAITING_FOR_USER_CHOICE,
        STATE_ACCEPT_REMOTE_CONFLICT,
        STATE_ACCEPT_REMOTE_CONFLICT_FIRST_DEVICE_LOGIN,
        STATE_CANCELED_CONFLICT,
    };
    enum class eInvitableFriendsStatus { IDLE, REQUESTED, DOWNLOADING, DOWNLOADED };
    enum class eInvitableFriendAvatarStatus { IDLE, REQUESTED, DOWNLOADING };
    enum class eAppRequestFilter { NONE, APP_USERS_ONLY, NON_APP_USERS_ONLY };

    /// A friend who does not play yet.
    struct cFBInvitableFriends : engine::Referable {
        /// The default picture until their own has come. False while the player is not on that service.
        bool GetAvatar(eSocialType socialType, Picture& avatar) const;

        /// The token that an invitation is addressed to.
        std::string m_Id;
        /// One line (`platform::OneLineName`).
        std::string m_Name;
        std::string m_ImageUrl;
        Picture m_Avatar;
        /// A picture has come and is yet to be shown.
        bool m_AvatarDirty = false;
    };

    using Result = platform::SocialNetwork::Result;
    using Callback = platform::SocialNetwork::Callback;
    using Names = platform::SocialNetwork::Names;
    using InvitableFriend = engine::Ref<cFBInvitableFriends>;
    using PlayerData = engine::Ref<cSocialPlayerData>;
    /// The picture is null when it could not be had, and the record empty when it has gone meanwhile.
    using LoadPictureCallback = std::function<void(Picture, PlayerData)>;
    using LoadInvitableFriendPictureCallback = std::function<void(Picture, InvitableFriend)>;

    static constexpr const char* m_FBFirstTimeKey = "FB_Logged_In_Before";
    static constexpr const char* m_FBLastKnownUserIDKey = "FB_Last_Known_User_ID";

    static engine::Ref<cFacebookManager> GetInstance() { return m_Instance; }

    // Logging in

    /// Asks the client, and brings `m_State` into line with its answer.
    bool IsLoggedIn();
    bool IsLoggingIn() const { return m_State == eFacebookState::STATE_LOGGING_IN; }
    void CallFBInit();
    void CallFBLogin();
    void CallFBLogout();
    const std::string& GetLastResponse() const { return m_LastResponse; }
    void SetFirstTimeLogin(bool firstTime) { m_FirstTimeLogin = firstTime; }
    void SetRewardCount(int count) const;
    std::string BuildPermissionRequestString() const;
    void DoDatabaseLogin() {}

    // Another account than the one that last played here

    bool IsWaitingForConflictResolution() const {
        return InConflict(eFacebookConflictState::STATE_WAITING_FOR_USER_CHOICE);
    }
    bool ShouldConflictAcceptRemoteData() const {
        return InConflict(eFacebookConflictState::STATE_ACCEPT_REMOTE_CONFLICT);
    }
    bool ShouldConflictAcceptRemoteFirstDeviceLogin() const {
        return InConflict(eFacebookConflictState::STATE_ACCEPT_REMOTE_CONFLICT_FIRST_DEVICE_LOGIN);
    }
    bool ConflictWasCancelled() const { return InConflict(eFacebookConflictState::STATE_CANCELED_CONFLICT); }
    void PlayerConflict_Continue();
    void PlayerConflict_Cancel();
    void ResetConflictState() { m_FBConflictState = eFacebookConflictState::STATE_NO_CONFLICT; }
    static void SetLastKnownFBUserID();

    // The graph

    /// Puts `m_ForceGraphVersion` before the path.
    void BuildAPICall(std::string& apiCall) const;
    void CallCustomAPIRequest(const std::string& apiCall, Callback callback);
    /// Hands the player and their friends to the social player manager.
    void CallGetMeAndFriends();

    // Pictures. One that cannot be had is replaced by the default picture.

    void GetAvatar(PlayerData playerData);
    void GetAvatar(InvitableFriend invitableFriend);
    /// Asks the graph for the picture's address, then downloads it.
    void LoadPictureAPI(const std::string& url, PlayerData playerData, LoadPictureCallback callback);
    void LoadPictureAPI(const std::string& url, InvitableFriend invitableFriend,
                        LoadInvitableFriendPictureCallback callback);
    void LoadPictureURL(const std::string& url, PlayerData playerData, LoadPictureCallback callback);

    // Stories. False when there is no story component.

    bool ShareStory(const std::string& storyID, const std::string& replaceSource, const std::string& replaceWith,
                    const std::string& imageKey, const std::string& toPlayerID) const;
    bool ShareStory(const std::string& storyID, const cFBSharing::Replacements& replaceDict,
                    const std::string& imageKey, const std::string& toPlayerID) const;
    /// Announces a failure or a success; a share that the player cancelled is neither.
    static void ShareStoryCallback(const Result& result);

    // Invitable friends

    /// The network's own app is installed, and chooses whom to invite.
    static bool UseNewInviteSystem();
    static bool CanInviteFriendsWithoutBeingLoggedIn() { return UseNewInviteSystem(); }
    bool HasGotListOfInvitableFriends() const { return m_InvitableFriendStatus == eInvitableFriendsStatus::DOWNLOADED; }
    bool IsDownloadingInvitableFriends() const;
    int GetNumberOfInvitableFriends() const;
    InvitableFriend GetInvitableFriendByIndex(int index) const;
    InvitableFriend GetInvitableFriendByInviteID(const std::string& id) const;
    /// -1 when there is none.
    int GetInvitableFriendIndex(const std::string& id) const;
    void DeleteInvitableFriendWithID(const std::string& id);
    void GetInvitableFriendsList(bool force, int limit);

    // Requests. While logged out each starts a login instead. Without a callback the outcome is an event.

    void SendAppRequest(const std::string& title, const std::string& message, const std::string& data,
                        eAppRequestFilter filter, Callback callback = {});
    void SendAppRequest(const std::string& title, const std::string& message, const Names& toPlayers,
                        const std::string& data, Callback callback = {});
    /// The invited leave the list at once, whatever comes of it.
    void SendAppInviteRequest(const std::string& title, const std::string& message, const Names& toPlayerInvoteTokens,
                              const std::string& data);
    void DeleteAppRequest(const std::string& requestId);

    // Likes

    /// Asks for the permission to publish first when it is missing; the outcome is then always an event.
    void CallLikeRequest(const std::string& objectToLike, Callback callback = {});
    void CallCheckIfObjectLiked(const std::string& objectIDToLike, Callback callback);

    static inline engine::Ref<cFacebookManager> m_Instance;
    static inline engine::Event<> OnManualFBLoginCall, OnFBInitComplete, OnFBLoginSuccess, OnFBLoginCancelled,
        OnFBFirstEverLoginSuccess, OnFBLoginFailed, OnFBLogout;
    static inline engine::Event<> OnShareStorySuccess, OnShareStoryFailed, OnAppRequestSent, OnAppRequestCancelled;
    static inline engine::Event<> OnFBConflictOccured, OnFBConflictContinue, OnFBConflictCancel;
    static inline engine::Event<> OnFBInviteListDownloaded, OnFBInviteListDownloadFailed;
    static inline engine::Event<> OnFBGraphLikeSuccessful, OnFBGraphLikeCancelled, OnFBGraphLikeFailed;

    // Set in the scene

    /// The store's social profile initialises the client and logs out, not this manager.
    bool m_UseProfileComponent = false;
    std::string m_ForceGraphVersion;
    Names m_BasicPermissions{"public_profile", "user_friends"};
    int m_MaxNumFriends = 50;
    int m_AvatarWidth = 128;
    int m_AvatarHeight = 128;
    bool m_TrackUserIdsAndProcessConflicts = true;
    bool m_DownloadInvitableFriends = true;
    int m_NumInvitableFriendsToGet = 50;
    /// How many seconds after initialising it watches for a login made elsewhere.
    float m_LoginFromProfileMaxTime = 10;
    /// Both are looked for on the same object when not set.
    engine::Ref<cFBLoginRewards> m_FBLoginRewards;
    engine::Ref<cFBSharing> m_SharingStories;

private:
    using Method = platform::SocialNetwork::Method;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnInitComplete();
    void OnLoginResult(const Result& result);
    void OnLoggedIn();
    void CheckForConflict();
    bool InConflict(eFacebookConflictState state) const {
        return m_TrackUserIdsAndProcessConflicts && m_FBConflictState == state;
    }
    void WatchForOutsideLogin();
    void UpdateLoginRewards();

    /// A versioned request.
    void CallGraph(std::string path, Method method, Callback callback, platform::SocialNetwork::Form form = {});
    /// Makes a callback ignore its answer once the account that asked has logged out.
    static Callback ForThisAccount(Callback callback);
    void RefreshPermissions(std::function<void()> then);
    void OnMeAndFriends(const Result& result);
    static engine::Routine DownloadPicture(std::string url, std::function<void(Picture)> callback);

    void ResetInvitableFriendStates();
    void UpdateInvitableFriends();
    void OnInvitableFriends(const Result& result);
    /// False, having started a login, while logged out.
    bool RequireLogin();
    void Send(const platform::SocialNetwork::AppRequest& request, Callback callback);
    void OnPublishLogin(const Result& result);

    bool m_IsInitialised = false;
    bool m_HasLoggedActivation = false;
    std::string m_LastResponse;
    eFacebookState m_State = eFacebookState::STATE_NOT_LOGGED_IN;
    eFacebookConflictState m_FBConflictState = eFacebookConflictState::STATE_NO_CONFLICT;
    Names m_GivenPermissions;
    bool m_CheckLoginFromProfileInit = false;
    float m_LoginFromProfileTimer = 0;
    bool m_QueueGiveLoginRewards = false;
    bool m_FirstTimeLogin = false;
    std::vector<std::unique_ptr<cFBInvitableFriends>> m_InvitableFriends;
    eInvitableFriendsStatus m_InvitableFriendStatus = eInvitableFriendsStatus::IDLE;
    eInvitableFriendAvatarStatus m_InvitableFriendsAvatarStatus = eInvitableFriendAvatarStatus::IDLE;
};

} // namespace Vantor::VQSocial
