/*
 * Brings the manager up and passes the news of processed sets on to their consumers. Creation
 * claims the shared instance and loads the roots; start then collects the sets on the object, lets
 * the accepted ones load their saved copies, and begins polling. Later each processed set calls
 * back into the manager, which raises one static event for all subscribers. The addresses that
 * sets download from are also built here, from the current root.
 */
#include "framework/remotedata/cRemoteDataManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

using namespace engine;

namespace Vantor::RemoteData {
namespace {

constexpr int LOWEST_CACHE_SEED = 10000000;
constexpr int CACHE_SEED_LIMIT = 999999999;

} // namespace

void cRemoteDataManager::OnCreate() {
    // A second manager leaves before LoadRoots, which writes preferences, and before it can
    // replace the instance.
    if (m_Instance) {
        GetObject().Destroy();
        return;
    }
    m_Instance = this;
    m_CacheSeeds = RandomStream(Random::Mix(static_cast<std::uint64_t>(Clock::UnixSeconds())));
    LoadRoots();
}

// The order matters: added sets must exist before GetAll collects them, and only registered sets
// are initialised. Saved copies load before polling begins, because a missing copy clears the
// stored checksum that decides whether a set is downloaded.
void cRemoteDataManager::OnStart() {
    if (m_AutomaticallyAddConfigAtRunTime)
        AddConfigSet();
    if (m_AutomaticallyAddVQMessageAtRunTime)
        AddMessageSet();
    SetupKminVminParams();
    for (const Ref<cRemoteData>& set : GetObject().GetAll<cRemoteData>())
        RegisterSet(*set);
    InitialiseRemoteDataComponents();
    StartPoll();
}

// Each call needs its own saved copy name: two sets left with the class's default would clash, and
// RegisterSet would refuse the second.
void cRemoteDataManager::AddSet(const char* crcName, cRemoteData::eFileType fileType, const char* savedCopyName) {
    auto& set = GetObject().Add<cRemoteData>();
    set.m_CRCName = crcName;
    set.m_FileType = fileType;
    set.m_SaveAsFileName = savedCopyName;
}

// The first of two clashing sets wins. A refused one stays on the object but is neither
// initialised nor found by name.
void cRemoteDataManager::RegisterSet(cRemoteData& set) {
    const auto sharesSavedCopy = [&set](const Ref<cRemoteData>& other) {
        return other->m_SaveAsFileName == set.m_SaveAsFileName;
    };
    if (set.m_CRCName.empty()) {
        Log::Error("Remote Data Name can not be empty");
    } else if (GetRemoteDataSetWithName(set.m_CRCName)) {
        Log::Error("Remote Data Names must be unique. At least two occurances of {} have been found", set.m_CRCName);
    } else if (std::ranges::any_of(m_RemoteDataSources, sharesSavedCopy)) {
        Log::Error("Remote Data Save Names must be unique. At least two occurances of {} have been found",
                   set.m_SaveAsFileName);
    } else {
        m_RemoteDataSources.emplace_back(set);
    }
}

void cRemoteDataManager::InitialiseRemoteDataComponents() {
    for (const Ref<cRemoteData>& set : m_RemoteDataSources)
        set->Init();
}

// The name does not filter the subscription; it only picks the set whose earlier result a late
// subscriber is given at once.
void cRemoteDataManager::RegisterComponent(Component* owner, const Callback& callback, const std::string& crcName) {
    OnRemoteDataProcessed.Add(owner, callback);
    const Ref<cRemoteData> set = m_Instance ? m_Instance->GetRemoteDataSetWithName(crcName) : nullptr;
    if (set && set->m_HaveProcessedData)
        callback(*set, crcName);
}

void cRemoteDataManager::UnregisterComponent(Component* owner) {
    OnRemoteDataProcessed.Remove(owner);
}

Ref<cRemoteData> cRemoteDataManager::GetRemoteDataSetWithName(const std::string& crcName) const {
    const auto found = std::ranges::find_if(
        m_RemoteDataSources, [&crcName](const Ref<cRemoteData>& set) { return set && set->m_CRCName == crcName; });
    return found != m_RemoteDataSources.end() ? *found : nullptr;
}

void cRemoteDataManager::NotifyRemoteDataProcessed(cRemoteData& remoteData, const std::string& crcName) {
    OnRemoteDataProcessed.Raise(remoteData, crcName);
}

std::string cRemoteDataManager::GetDownloadRoot() const {
    // SetDownloadRoot keeps the index inside the list; `at` would throw otherwise.
    return m_DownloadRoots.empty() ? "" : m_DownloadRoots.at(m_CurrentDownloadRoot);
}

std::string cRemoteDataManager::GetComponentPath() const {
    return "https://" + GetDownloadRoot() + "/" + m_RemoteGameName + "/" + m_RemotePlatformNameGoogle + "/";
}

std::string cRemoteDataManager::GetCRCPath() const {
    return GetComponentPath() + m_CrcFileName;
}

std::string cRemoteDataManager::GetComponentPathFBStories() const {
    return "https://" + GetDownloadRoot() + "/" + m_RemoteGameName + "/external/fbstories/img/";
}

std::string cRemoteDataManager::MakeRequestAddress(const std::string& path) {
    if (!m_AddRandomSeedToAvoidCache)
        return path;
    // Each call draws afresh, so "crc.json" becomes "crc.json?rnd=" with eight or nine digits
    // after it.
    return path + "?rnd=" + std::to_string(m_CacheSeeds.Range(LOWEST_CACHE_SEED, CACHE_SEED_LIMIT));
}

} // namespace Vantor::RemoteData
