/*
 * Fetches the checksum list on a timer and requests the registered sets it names, one after
 * another. OnUpdate drives this: it starts a poll when the timer is full and the state is idle,
 * and starts the retry that a failed attempt asked for through the state. The waiting happens in
 * the coroutine Poll, held in m_CurrentPollRoutine; StartCRCDownload stops the former routine
 * before it starts another. Failed attempts rotate through m_DownloadRoots.
 */
#include "framework/remotedata/cRemoteDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/formats/Texts.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Url.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

using namespace engine;
using namespace platform;

namespace Vantor::RemoteData {
namespace {

/// Until the whole root list has failed this often, a failed request is followed by another at once.
constexpr int m_FailureMaxLimit = 1;
// Compared with m_CRCAttempts, which StartPoll resets and retries do not, so it bounds a whole
// chain of retries.
constexpr int MAX_ATTEMPTS = 10;

void RefuseChecksumList(const std::string& path, std::string_view reason) {
    Log::Error("Remote data: the checksum list {} is refused: {}.", Quoted(path), reason);
}

/// The form in which a checksum is published: the CRC-32 as a signed 32-bit number.
bool IsChecksum(const platform::Json& value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Unsigned values go first because is_number_integer is true for them too, and reading a huge
    // one as int64 would wrap: 18446744073709551615 would become -1 and pass. As it is, -1 is
    // accepted and 4294967295 refused.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= Limits::max();
    return value.is_number_integer() && value.get<std::int64_t>() >= Limits::min() &&
           value.get<std::int64_t>() <= Limits::max();
}

} // namespace

void cRemoteDataManager::OnUpdate() {
    if (m_NextRunTimeInSeconds >= 1) {
        // The timer also runs during a poll, so one that falls due meanwhile starts as soon as the
        // state is idle. STATE_DOWNLOADED_CRC counts as idle although sets may still be
        // downloading; the new poll then replaces the old one.
        m_Timer += Time::Delta();
        const bool idle = m_State == eState::STATE_NONE || m_State == eState::STATE_DOWNLOADED_CRC;
        if (idle && m_Timer >= static_cast<float>(m_NextRunTimeInSeconds))
            StartPoll();
    }
    // A retry starts here and not in Poll, since StartCRCDownload stops the current routine, which
    // would be its own caller.
    if (m_State == eState::STATE_DOWNLOAD_CRC_REQUEST)
        StartCRCDownload();
}

void cRemoteDataManager::OnPause(bool paused) {
    if (paused)
        return;
    ProcessKMinVMin();
    if (m_ReRunOnAppResume)
        ForceDownload();
}

// Only fills the timer; OnUpdate starts the poll once the state is idle. A call too soon after the
// last accepted one is ignored and does not prolong the wait.
void cRemoteDataManager::ForceDownload() {
    if (!m_LastForceTime || Time::Elapsed() - *m_LastForceTime > m_MinTimeBetweenForceRequests) {
        m_LastForceTime = Time::Elapsed();
        m_Timer = static_cast<float>(m_NextRunTimeInSeconds);
    }
}

void cRemoteDataManager::StartPoll() {
    m_CRCAttempts = 0;
    m_Timer = 0;
    StartCRCDownload();
}

void cRemoteDataManager::StartCRCDownload() {
    if (m_CRCAttempts > MAX_ATTEMPTS) {
        SetDownloadState(eState::STATE_NONE);
        ProcessKMinVMin();
        return;
    }
    StopCRCDownload();
    SetDownloadState(eState::STATE_DOWNLOAD_CRC_REQUESTED);
    m_CurrentPollRoutine = StartRoutine(Poll());
}

void cRemoteDataManager::StopCRCDownload() {
    Stop(m_CurrentPollRoutine);
}

Routine cRemoteDataManager::Poll() {
    ++m_CRCAttempts;
    const std::string path = GetCRCPath();
    const HttpRequest request(MakeRequestAddress(path));
    while (!request.IsDone())
        co_await NextFrame{};
    const HttpResponse& response = request.GetResponse();
    std::string problem;
    const platform::Json list = request.Succeeded() ? ParseJsonObject(response.m_Body, problem) : nullptr;
    if (list.is_null()) {
        // The built-in roots name no host at all, and a game that asks nobody has nothing to say about it.
        const std::optional<Url> url = Url::Parse(path);
        if (request.Succeeded())
            RefuseListOnce(path, response.m_Body, problem);
        else if (!url || !url->IsUnresolvable())
            RefuseChecksumList(path, fmt::format("the download failed ({})", response.m_Error));
        // A list that arrived but could not be parsed also counts as a failure, but does not
        // trigger the version check on giving up.
        FailAttempt(!request.Succeeded());
        co_return;
    }
    SetDownloadState(eState::STATE_DOWNLOADED_CRC);

    // Starts true so that a list without a usable "crcs" object, though reported, still reaches
    // the version values and the resets below.
    bool complete = true;
    if (const platform::Json& crcs = JsonMember(list, "crcs"); crcs.is_object())
        co_await UpdateSets(crcs, response.m_Body, complete);
    else
        RefuseListOnce(path, response.m_Body,
                       crcs.is_null() ? "it names no \"crcs\""
                                      : fmt::format("its \"crcs\" is {}, not an object", JsonKind(crcs)));
    if (!complete)
        co_return;
    if (!m_AutomaticallyAddConfigAtRunTime && StoreVersionValues(JsonReader(list, "the checksum list").Object("misc")))
        ProcessKMinVMin();
    // Reached only after a full pass, so the next poll starts at the first root with its retries
    // restored.
    m_FailureCount = 0;
    m_CurrentDownloadRoot = 0;
}

// The key joins the address and the checksum of the body, so the same bad list is logged once
// however often it is polled, and a changed one is logged again.
void cRemoteDataManager::RefuseListOnce(const std::string& path, const std::string& list, std::string_view reason) {
    if (m_RefusedLists.insert(path + " " + cRemoteData::ComputeChecksumText(list)).second)
        RefuseChecksumList(path, reason);
}

// The reference parameters point into the frame of Poll, which stays suspended until this routine
// ends.
Routine cRemoteDataManager::UpdateSets(const platform::Json& crcs, const std::string& list, bool& complete) {
    // The configuration goes first, since it may move the roots.
    std::vector<std::string> names;
    // The configuration is then in the names twice, here and from the loop below; configDownloaded
    // skips the second one after a download.
    if (crcs.contains(m_ConfigCRCName))
        names.emplace_back(m_ConfigCRCName);
    for (const auto& entry : crcs.items())
        names.push_back(entry.key());

    // False until the last line, so each early return makes Poll stop too, leaving the failure
    // count and the root as they are.
    complete = false;
    bool configDownloaded = false;
    for (const std::string& name : names) {
        // A list with a malformed entry is not trusted beyond it, whoever the entry is for.
        if (!IsChecksum(JsonMember(crcs, name))) {
            RefuseListOnce(GetCRCPath(), list,
                           fmt::format("the checksum of {} is not a whole number from {} to {}, so that set and "
                                       "those after it wait for the next poll",
                                       Quoted(name), std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max()));
            co_return;
        }
        const Ref<cRemoteData> set = GetRemoteDataSetWithName(name);
        if (!set || (name == m_ConfigCRCName && configDownloaded))
            continue;
        // A poll that was cut short may have left a download running.
        co_await WaitForDownloads();
        const bool started = set->RequestDownload(JsonText(JsonMember(crcs, name)));
        if (!m_CurrentPollRoutine)
            co_return; // An unchanged set is announced at once, and that has moved the roots.
        co_await WaitForDownloads();
        if (started && name == m_ConfigCRCName) {
            configDownloaded = true;
            co_await NextFrame{};
        }
    }
    complete = true;
}

// Waits for all sets, not just the one last requested, so downloads do not overlap.
Routine cRemoteDataManager::WaitForDownloads() {
    const auto downloading = [](const Ref<cRemoteData>& set) { return set && set->IsDownloading(); };
    while (std::ranges::any_of(m_RemoteDataSources, downloading))
        co_await NextFrame{};
}

// The retry is decided before the count rises. With two roots and a count of 0, root 0 fails and
// is followed by root 1, whose failure raises the count to 1 but still retries; root 0 then fails
// again and the poll gives up. The root has moved on even so, and the next poll starts at root 1.
void cRemoteDataManager::FailAttempt(bool checkVersionWhenGivingUp) {
    const bool retry = m_FailureCount < m_FailureMaxLimit;
    SetDownloadState(retry ? eState::STATE_DOWNLOAD_CRC_REQUEST : eState::STATE_NONE);
    if (!retry && checkVersionWhenGivingUp)
        ProcessKMinVMin();
    if (++m_CurrentDownloadRoot >= m_DownloadRoots.size()) {
        m_CurrentDownloadRoot = 0;
        ++m_FailureCount;
    }
}

} // namespace Vantor::RemoteData
