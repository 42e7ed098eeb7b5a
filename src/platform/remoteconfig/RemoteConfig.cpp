/*
 * Fetches a set of named values over HTTP or from a cache file and holds it back until
 * ActivateFetched puts it to use. Fetch either queues an answer at once or starts a request, which
 * OnFrame polls, receives and answers. Host answers and cached bodies both pass through
 * AcceptValues, which fills the waiting set and marks the fetch successful. Callbacks go through
 * one queue that OnFrame empties, so none runs inside the call that asked for it.
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/Settings.h"
#include "platform/formats/Json.h"

#include <nlohmann/json.hpp>

#include <filesystem>

using namespace engine;

namespace platform {
namespace {

constexpr int TOO_MANY_REQUESTS = 429;
constexpr double THROTTLE_SECONDS = 3600;

std::string CacheFolder() {
    return Application::DataPath("cache");
}

std::string CacheFile() {
    return CacheFolder() + "/remote_config.json";
}

// A failed write is logged and goes no further, since the values themselves have been accepted by
// then.
void WriteCache(const std::string& body) {
    try {
        // The address is kept so that ReadCache can turn down values that came from another one.
        const Json cache = {{"address", Settings::Get().m_RemoteConfigUrl}, {"time", Clock::Now()}, {"body", body}};
        Files::Write(CacheFile(), WriteJson(cache));
    } catch (const std::system_error& error) {
        Log::Error("The remote configuration could not be cached: {}", error.what());
    }
}

} // namespace

RemoteConfig::eDependencyStatus RemoteConfig::CheckDependencies() const {
    // Takes the error instead of an exception; a folder that cannot be examined counts as absent.
    // Without an address nothing is cached, so no folder is needed.
    std::error_code ignored;
    const bool ready =
        Settings::Get().m_RemoteConfigUrl.empty() || std::filesystem::is_directory(CacheFolder(), ignored);
    return ready ? eDependencyStatus::AVAILABLE : eDependencyStatus::UNAVAILABLE_OTHER;
}

void RemoteConfig::RepairDependencies(Owner owner, Continuation then) {
    std::error_code error;
    std::filesystem::create_directories(CacheFolder(), error);
    AnswerLater(owner, std::move(then), error ? eOutcome::FAILED : eOutcome::COMPLETED);
}

void RemoteConfig::Fetch(double cacheSeconds, Owner owner, Continuation then) {
    // The earlier caller is answered first, because the new request overwrites its owner and
    // continuation below.
    if (m_Request) {
        m_Request.reset();
        AnswerLater(m_FetchOwner, std::move(m_AfterFetch), eOutcome::CANCELLED);
    }
    const std::string& address = Settings::Get().m_RemoteConfigUrl;
    std::string ignored;
    // Both ways in end in AcceptValues, so a fetched set is waiting when the answer is queued. The
    // cache is tried before the throttle, so it can serve even while the host must not be asked.
    if (address.empty() ? AcceptValues("{}", ignored) : ReadCache(cacheSeconds)) {
        AnswerLater(owner, std::move(then), eOutcome::COMPLETED);
    } else if (Clock::Now() < m_Info.m_ThrottledUntil) {
        AnswerLater(owner, std::move(then), eOutcome::FAILED);
    } else {
        // Back to PENDING, with the last failure forgotten.
        m_Info = {};
        m_Request.emplace(address);
        m_FetchOwner = owner;
        m_AfterFetch = std::move(then);
    }
}

bool RemoteConfig::ActivateFetched() {
    if (!m_Fetched)
        return false;
    // The whole set is replaced: a key that the new one lacks has no value afterwards.
    m_Active = std::move(*m_Fetched);
    m_Fetched.reset();
    m_bActivated = true;
    return true;
}

std::vector<std::string> RemoteConfig::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_Active)
        keys.push_back(key);
    return keys;
}

std::optional<std::string> RemoteConfig::GetValue(const std::string& key) const {
    const auto found = std::ranges::find(m_Active, key, &Values::value_type::first);
    return found != m_Active.end() ? std::optional(found->second) : std::nullopt;
}

void RemoteConfig::OnFrame() {
    if (m_Request && m_Request->IsDone()) {
        Receive(m_Request->GetResponse());
        m_Request.reset();
        // Receive has just set the status, whichever way it went.
        const bool fetched = m_Info.m_Status == eFetchStatus::SUCCESS;
        AnswerLater(m_FetchOwner, std::move(m_AfterFetch), fetched ? eOutcome::COMPLETED : eOutcome::FAILED);
    }
    // The queue is swapped for an empty one first. A callback may call Fetch, which appends an
    // answer; that one waits for the next frame instead of growing the list being walked.
    for (const auto& answer : std::exchange(m_Answers, {}))
        answer();
}

void RemoteConfig::AnswerLater(Owner owner, Continuation then, eOutcome outcome) {
    // The owner is looked at when the answer is due, not when it is queued.
    m_Answers.emplace_back([owner, then = std::move(then), outcome] {
        if (owner)
            then(outcome);
    });
}

bool RemoteConfig::ReadCache(double cacheSeconds) {
    const Json cache = ParseJson(Files::Read(CacheFile()).value_or(""));
    const Json& time = JsonMember(cache, "time");
    if (JsonMember(cache, "address") != Settings::Get().m_RemoteConfigUrl || !time.is_number())
        return false;
    const double age = Clock::Now() - time.get<double>();
    std::string ignored; // A cache that cannot be used is only fetched again.
    // A negative age means that the clock was set back, and the cache is refused. With
    // cacheSeconds at 60, an age of 50 serves; with 0, none does.
    return age >= 0 && age < cacheSeconds && AcceptValues(JsonText(JsonMember(cache, "body")), ignored);
}

void RemoteConfig::Receive(const HttpResponse& response) {
    std::string problem = response.m_Error;
    // Tested first, so the body of a throttled answer is never taken for values.
    if (response.m_Status == TOO_MANY_REQUESTS)
        m_Info = {eFetchStatus::FAILURE, eFailureReason::THROTTLED, Clock::Now() + THROTTLE_SECONDS};
    else if (problem.empty() && AcceptValues(response.m_Body, problem))
        WriteCache(response.m_Body);
    else
        m_Info = {.m_Status = eFetchStatus::FAILURE, .m_FailureReason = eFailureReason::ERROR, .m_Error = problem};
}

bool RemoteConfig::AcceptValues(const std::string& text, std::string& problem) {
    const Json object = ParseJsonObject(text, problem);
    if (object.is_null())
        return false;
    // Replaces a set that was fetched but not activated. Text that fails to parse returns above
    // and leaves that set alone.
    Values& values = m_Fetched.emplace();
    // Nested objects and arrays are skipped. Null needs its own test, as the library counts it as
    // primitive.
    for (const auto& [key, value] : object.items())
        if (value.is_primitive() && !value.is_null())
            values.emplace_back(key, JsonText(value));
    m_Info = {eFetchStatus::SUCCESS};
    return true;
}

} // namespace platform
