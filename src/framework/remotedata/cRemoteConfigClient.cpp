/*
 * Takes the remote configuration from the dependency check to usable values, by callbacks and
 * messages. OnStart fetches at once or after a repair, FetchComplete reports the result and
 * activates fetched values, and FetchInstanceID leaves a request that OnUpdate turns into a call
 * to the Android activity. The id comes back through ReceiveInstanceId. OnUpdate disables the
 * component once the call is made, and FetchInstanceID enables it again.
 */
#include "framework/remotedata/cRemoteConfigClient.h"

#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "framework/app/VantApp_AndroidJava.h"
#include "platform/formats/Numbers.h"

using namespace engine;
using namespace platform;

namespace {

constexpr double CACHE_SECONDS = 3600;

void Report(const std::string& news) {
    Log::Info("{} RemoteConfig: {}", RemoteConfig::NAME, news);
}

std::string ValueOf(const std::string& key) {
    return RemoteConfig::Get().GetValue(key).value_or("");
}

} // namespace

void cRemoteConfigClient::OnCreate() {
    Messages::Register(*this, "ReceiveInstanceId", std::bind_front(&cRemoteConfigClient::ReceiveInstanceId, this));
}

void cRemoteConfigClient::OnStart() {
    if (CheckDependencies()) {
        FetchData();
        return;
    }
    // The outcome of the repair is ignored, because a new check of the dependencies decides
    // whether to fetch. There is no second repair.
    RemoteConfig::Get().RepairDependencies(this, [this](RemoteConfig::eOutcome) {
        if (CheckDependencies())
            FetchData();
        else
            Log::Error("Could not resolve all {} dependencies: {}", RemoteConfig::NAME, EnumName(m_DependencyStatus));
    });
}

void cRemoteConfigClient::OnUpdate() {
    // One call is out at a time. A request made while an id is awaited stays pending, with the
    // component enabled, and is sent at the first update after ReceiveInstanceId.
    if (!m_WaitingForIDFetch && m_IDFetchRequested) {
        m_WaitingForIDFetch = true;
        Vantor::VantApp_AndroidJava::GetCurrentActivity().Call("fetchRemoteConfigInstanceID");
        m_IDFetchRequested = false;
        SetEnabled(false);
    }
}

bool cRemoteConfigClient::CheckDependencies() {
    // Kept in a member, because TryGetValue goes by the last status. Until the first check it is
    // unavailable, and the lookups return false.
    m_DependencyStatus = RemoteConfig::Get().CheckDependencies();
    return IsAvailable();
}

void cRemoteConfigClient::FetchData() {
    RemoteConfig::Get().Fetch(CACHE_SECONDS, this, [this](RemoteConfig::eOutcome outcome) {
        // Runs first, so the values are dealt with before the id is requested. The request follows
        // whatever the outcome was.
        FetchComplete(outcome);
        FetchInstanceID(outcome);
    });
}

void cRemoteConfigClient::FetchComplete(RemoteConfig::eOutcome fetchTask) {
    // Does not return: the fetch info is read even after a failure, as it holds the status and the
    // reason logged below.
    if (fetchTask != RemoteConfig::eOutcome::COMPLETED) {
        Report(fetchTask == RemoteConfig::eOutcome::CANCELLED ? "the fetch was cancelled"
                                                              : "the fetch encountered an error");
    }
    const RemoteConfig::FetchInfo& info = RemoteConfig::Get().GetFetchInfo();
    if (info.m_Status == RemoteConfig::eFetchStatus::PENDING) {
        Report("the latest fetch is still pending");
    } else if (info.m_Status == RemoteConfig::eFetchStatus::SUCCESS) {
        // The copy is made only when the activation reports true.
        if (RemoteConfig::Get().ActivateFetched())
            CopyToUserProperties();
    } else if (info.m_FailureReason == RemoteConfig::eFailureReason::THROTTLED) {
        Report("fetching is throttled until " + Clock::ToLocal(info.m_ThrottledUntil).ToString());
    } else {
        Report("the fetch failed: " + info.m_Error);
    }
}

void cRemoteConfigClient::CopyToUserProperties() {
    for (const std::string& key : RemoteConfig::Get().GetKeys()) {
        const std::optional<std::int64_t> number = ParseLong(ValueOf(key));
        if (!number)
            return;
        RemoteConfig::Get().m_UserProperties[key] = std::to_string(*number);
    }
}

void cRemoteConfigClient::FetchInstanceID(RemoteConfig::eOutcome) {
    m_IDFetchRequested = true;
    SetEnabled(true);
}

void cRemoteConfigClient::ReceiveInstanceId(const std::string& id) {
    // Lets OnUpdate send a request that came in meanwhile.
    m_WaitingForIDFetch = false;
    m_InstanceIdToken = id;
}

bool cRemoteConfigClient::TryGetValue(const std::string& key, int& value) const {
    // The service is not asked for the key while its dependencies are unavailable. `value` is
    // written only once a number has been parsed, so a caller can put its default there
    // beforehand.
    const std::optional<std::int64_t> number = IsAvailable() ? ParseLong(ValueOf(key)) : std::nullopt;
    if (number) {
        value = static_cast<int>(*number);
        Report(fmt::format("{} = {}", key, value));
    }
    return number.has_value();
}

bool cRemoteConfigClient::TryGetValue(const std::string& key, bool& value) const {
    const std::optional<bool> flag = IsAvailable() ? ParseBool(ValueOf(key)) : std::nullopt;
    if (flag) {
        value = *flag;
        Report(key + (value ? " = True" : " = False"));
    }
    return flag.has_value();
}
