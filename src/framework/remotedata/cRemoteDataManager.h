#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "framework/remotedata/cRemoteData.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vantor::RemoteData {

/// Keeps the data sets on its object up to date. It polls the content hosts' checksum list at start, at intervals
/// and on resume, and has each changed set download itself, one at a time. It also owns two sets of its own:
/// "config" (download roots and version gates) and "vq_message". A second manager destroys its own object.
class cRemoteDataManager final : public engine::Component {
public:
    enum class eState {
        STATE_NONE = 0,
        /// A request is to be made on the next frame.
        STATE_DOWNLOAD_CRC_REQUEST = 1,
        STATE_DOWNLOAD_CRC_REQUESTED = 2,
        STATE_DOWNLOADED_CRC = 3,
    };
    enum class eVQMessageState { STATE_NO_MESSAGE = 0, STATE_GOT_NEW_MESSAGE = 1, STATE_DISPLAYED_MESSAGE = 2 };

    /// Hears of every set, so it must look at the name.
    using Callback = std::function<void(cRemoteData& remoteData, const std::string& crcName)>;

    static constexpr const char* m_PrefKey_CRC = "main_cdns";
    static constexpr const char* m_ConfigCRCName = "config";
    static constexpr const char* m_VQMessageCRCName = "vq_message";

    static inline engine::Ref<cRemoteDataManager> m_Instance;
    static inline engine::Event<cRemoteData&, const std::string&> OnRemoteDataProcessed;

    // Set in the scene

    /// The game's folder on the hosts.
    std::string m_RemoteGameName;
    /// A host with an optional path, without a scheme. Used until the hosts name other roots.
    std::vector<std::string> m_InitialDownloadRoots = {"cdn.vantor.invalid/games", "www.vantor.invalid/games"};
    /// Platform folders. This build uses Google's.
    std::string m_RemotePlatformNameIPhone = "ios";
    std::string m_RemotePlatformNameIPhone_Dev = "ios_dev";
    std::string m_RemotePlatformNameGoogle = "google";
    std::string m_RemotePlatformNameGoogle_Dev = "google_dev";
    std::string m_RemotePlatformNameAmazon = "amazon";
    std::string m_RemotePlatformNameAmazon_Dev = "amazon_dev";
    std::string m_CrcFileName = "crc.json";
    /// Scaled seconds between polls; below 1 there is only the first.
    int m_NextRunTimeInSeconds = 600;
    bool m_ReRunOnAppResume = true;
    float m_MinTimeBetweenForceRequests = 10.0f;
    /// The suggestion to update may come more than once in a launch.
    bool m_ShowVMinMessageWhenResuming = false;
    bool m_AddRandomSeedToAvoidCache = true;
    bool m_AutomaticallyAddConfigAtRunTime = true;
    bool m_AutomaticallyAddVQMessageAtRunTime = true;

    // Sets and their consumers

    static engine::Ref<cRemoteDataManager> GetInstance() { return m_Instance; }
    /// Subscribes for as long as `owner` lives, and calls back at once if that set has been processed already.
    static void RegisterComponent(engine::Component* owner, const Callback& callback, const std::string& crcName);
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void RegisterComponent(Owner* owner, Method method, const std::string& crcName) {
        RegisterComponent(owner, Callback(std::bind_front(method, owner)), crcName);
    }
    static void UnregisterComponent(engine::Component* owner);
    engine::Ref<cRemoteData> GetRemoteDataSetWithName(const std::string& crcName) const;
    void NotifyRemoteDataProcessed(cRemoteData& remoteData, const std::string& crcName);
    void InitialiseRemoteDataComponents();

    // Addresses

    std::string GetDownloadRoot() const;
    std::string GetComponentPath() const;
    std::string GetCRCPath() const;
    /// Where the pictures of shared stories are.
    std::string GetComponentPathFBStories() const;
    /// With a random query, if caches are to be avoided.
    std::string MakeRequestAddress(const std::string& path);
    /// True when the stored list changed. An empty list is ignored.
    bool SetDownloadRoot(const std::vector<std::string>& roots);

    // Polling

    void StartCRCDownload();
    void StopCRCDownload();
    void SetDownloadState(eState state) { m_State = state; }
    eState GetDownloadState() const { return m_State; }
    /// Polls as soon as the state allows, unless a poll was forced a moment ago.
    void ForceDownload();

    // The "config" set

    void ProcessConfigJson(cRemoteData& remoteData, const std::string& crcName);
    void ParseConfigJson(const platform::JsonReader& misc);
    /// Shows an update alert if this build is older than the stored version values allow.
    void ProcessKMinVMin();
    void SetupKminVminParams();
    void SetConfigParameter_V(int value);
    void SetConfigParameter_VMin(int value);
    void SetConfigParameter_KMin(int value);

    // The "vq_message" set

    /// Stores the set's message if its number is higher than the stored one's.
    void ProcessVQMessgeJson(cRemoteData& remoteData, const std::string& crcName);
    bool HasGotNewVQMessage() const;
    bool HasGotAnyVQMessage() const;
    void SetVQMessageShown();
    /// In seconds.
    int GetTimeSinceVQMessageShown() const;
    void GetVQMessageContents(std::string& title, std::string& message, std::string& url) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    void LoadRoots();
    void AddConfigSet();
    void AddMessageSet();
    void AddSet(const char* crcName, cRemoteData::eFileType fileType, const char* savedCopyName);
    void RegisterSet(cRemoteData& set);

    void StartPoll();
    engine::Routine Poll();
    void FailAttempt(bool checkVersionWhenGivingUp);
    /// A list is asked for at every poll, and again at once after a refusal, and the same list needs saying once.
    void RefuseListOnce(const std::string& path, const std::string& list, std::string_view reason);
    /// Its arguments belong to the poll that awaits it. `list` is the text that `crcs` was read from.
    engine::Routine UpdateSets(const platform::Json& crcs, const std::string& list, bool& complete);
    engine::Routine WaitForDownloads();

    /// Empty, and says why in `refusal`, when they are given with the wrong type.
    std::vector<std::string> ReadRoots(const platform::Json& config, std::string& refusal) const;
    /// True if there was any.
    bool StoreVersionValues(const platform::JsonReader& misc);

    /// In registration order.
    std::vector<engine::Ref<cRemoteData>> m_RemoteDataSources;
    eState m_State = eState::STATE_NONE;
    /// How often the whole root list has failed since the last success.
    int m_FailureCount = 0;
    std::vector<std::string> m_DownloadRoots;
    std::size_t m_CurrentDownloadRoot = 0;
    float m_Timer = 0.0f;
    bool m_HasShownVMinMessage = false;
    engine::Ref<engine::Task> m_CurrentPollRoutine;
    /// The text of the "config" set whose roots were refused last.
    std::string m_RefusedConfig;
    /// Each checksum list refused in this launch, as its address and its checksum.
    std::set<std::string> m_RefusedLists;
    int m_CRCAttempts = 0;
    std::optional<float> m_LastForceTime;
    /// Apart from the game's chance, so that the network never changes a course.
    engine::RandomStream m_CacheSeeds;
};

} // namespace Vantor::RemoteData
