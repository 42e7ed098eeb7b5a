#pragma once

#include "engine/core/Service.h"
#include "platform/net/HttpRequest.h"

#include <functional>
#include <map>

namespace platform {

/// The remote configuration service: a flat JSON object at the setting `remoteConfigUrl`, cached in the data folder.
/// Without that setting a fetch succeeds and brings no values. Everything answers on the main thread, a frame later
/// at the earliest.
class RemoteConfig final : public engine::Service {
public:
    static constexpr const char* NAME = "Vantor";

    enum class eDependencyStatus { AVAILABLE = 0, UNAVAILABLE_OTHER = 1 };
    /// How a piece of asynchronous work ended.
    enum class eOutcome { COMPLETED, CANCELLED, FAILED };
    enum class eFetchStatus { SUCCESS, FAILURE, PENDING };
    enum class eFailureReason { NONE, THROTTLED, ERROR };

    struct FetchInfo {
        eFetchStatus m_Status = eFetchStatus::PENDING;
        eFailureReason m_FailureReason = eFailureReason::NONE;
        /// Unix seconds before which the host does not want to be asked again.
        double m_ThrottledUntil = 0;
        /// Why a fetch failed with an error, as the transfer or the reader of the answer says.
        std::string m_Error;
    };

    using Continuation = std::function<void(eOutcome)>;
    using Owner = engine::Ref<const engine::Referable>;

    static RemoteConfig& Get() { return Service::Get<RemoteConfig>(); }

    /// The service needs a folder for its cache.
    eDependencyStatus CheckDependencies() const;
    /// `then` is dropped if its owner goes first, here and in Fetch.
    void RepairDependencies(Owner owner, Continuation then);

    /// Asks the host unless the cache is younger than `cacheSeconds`. A fetch in flight is cancelled.
    void Fetch(double cacheSeconds, Owner owner, Continuation then);
    const FetchInfo& GetFetchInfo() const { return m_Info; }
    /// Puts the fetched values to use; false when there are none waiting.
    bool ActivateFetched();
    bool HasActivated() const { return m_bActivated; }

    /// In the order of the host's object.
    std::vector<std::string> GetKeys() const;
    /// A text as it is, and a number or a flag as JSON writes it. Nothing for a key without a value.
    std::optional<std::string> GetValue(const std::string& key) const;

    /// What the service's analytics know about the player. They stay in memory.
    std::map<std::string, std::string> m_UserProperties;

private:
    using Values = std::vector<std::pair<std::string, std::string>>;

    void OnFrame() override;

    void AnswerLater(Owner owner, Continuation then, eOutcome outcome);
    bool ReadCache(double cacheSeconds);
    void Receive(const HttpResponse& response);
    /// False, saying why in `problem`, for text that is not a JSON object.
    bool AcceptValues(const std::string& text, std::string& problem);

    FetchInfo m_Info;
    std::optional<HttpRequest> m_Request;
    Owner m_FetchOwner;
    Continuation m_AfterFetch;
    std::vector<std::function<void()>> m_Answers;
    std::optional<Values> m_Fetched;
    Values m_Active;
    bool m_bActivated = false;
};

} // namespace platform
