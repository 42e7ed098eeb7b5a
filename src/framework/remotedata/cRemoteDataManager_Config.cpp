/*
 * Turns the "config" set into two things that outlast a launch: the list of download roots and the
 * version values. When the set is announced, its roots are read, checked and stored, and a changed
 * list restarts the poll; then its "misc" values are stored and compared with this build's
 * version, which may bring up an update alert. At creation the stored roots are read back, with
 * the initial ones as fallback. Refused roots leave the current list alone and do not stop "misc"
 * from being read.
 */
#include "framework/remotedata/cRemoteDataManager.h"

#include "engine/core/Log.h"
#include "framework/app/VantApp.h"
#include "framework/util/StoredValues.h"
#include "platform/Settings.h"
#include "platform/net/Url.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace platform;

namespace Vantor::RemoteData {
namespace {

using Roots = std::vector<std::string>;

// Stored values are found by these keys, so a renamed key would start again at 0, which means no
// limit.
constexpr const char* m_config_v_key = "crc_config_v_key";
constexpr const char* m_config_vmin_key = "crc_config_vmin_key";
constexpr const char* m_config_kmin_key = "crc_config_kmin_key";
/// The initial roots from which the stored ones were learnt.
constexpr const char* ROOTS_ORIGIN_KEY = "main_cdns_origin";

/// Each value's name in "misc", and its preference.
constexpr std::array<std::pair<const char*, const char*>, 3> VERSION_VALUES = {{
    {"v", m_config_v_key},
    {"vmin", m_config_vmin_key},
    {"kmin", m_config_kmin_key},
}};

/// Roots are stored, so one that can never be asked would cut the game off from the hosts for good.
std::optional<std::string> AsRoot(const platform::Json& value) {
    return value.is_string() ? Url::ReadRoot(JsonText(value)) : std::nullopt;
}

/// Nothing unless the value is an array of roots.
std::optional<Roots> AsRoots(const platform::Json& value) {
    if (!value.is_array())
        return std::nullopt;
    Roots roots;
    for (const platform::Json& element : value) {
        std::optional<std::string> root = AsRoot(element);
        // One bad element refuses the whole list, so a list of two good roots and a number gives
        // nothing, not two roots.
        if (!root)
            return std::nullopt;
        roots.push_back(std::move(*root));
    }
    return roots;
}

} // namespace

void cRemoteDataManager::LoadRoots() {
    if (!Settings::Get().m_ContentRoots.empty())
        m_InitialDownloadRoots = Settings::Get().m_ContentRoots;
    // Otherwise a host that has been taken out of the settings would go on being asked.
    const std::string origin = WriteJson(m_InitialDownloadRoots);
    // With no origin stored yet, the default equals `origin` and a learnt list is kept. The
    // deletion must come before the list is read below.
    if (Prefs::GetString(ROOTS_ORIGIN_KEY, origin) != origin)
        Prefs::Delete(m_PrefKey_CRC);
    Prefs::SetString(ROOTS_ORIGIN_KEY, origin);

    m_DownloadRoots = AsRoots(ParseJson(Prefs::GetString(m_PrefKey_CRC))).value_or(Roots());
    if (m_DownloadRoots.empty())
        m_DownloadRoots = m_InitialDownloadRoots;
}

// True makes ProcessConfigJson restart the poll, so it must come only when the stored text
// differs; otherwise each announcement of the same set would start another poll. With nothing
// stored yet, even roots equal to the initial ones count as a change, once.
bool cRemoteDataManager::SetDownloadRoot(const Roots& roots) {
    if (roots.empty())
        return false;
    m_DownloadRoots = roots;
    // If the third root (index 2) was in use and the new list has one, 2 >= 1 starts again at the
    // first.
    if (m_CurrentDownloadRoot >= m_DownloadRoots.size())
        m_CurrentDownloadRoot = 0;
    const std::string text = WriteJson(m_DownloadRoots);
    if (Prefs::GetString(m_PrefKey_CRC) == text)
        return false;
    Prefs::SetString(m_PrefKey_CRC, text);
    return true;
}

void cRemoteDataManager::AddConfigSet() {
    AddSet(m_ConfigCRCName, cRemoteData::eFileType::JSON, "vqconf01.dat");
    OnRemoteDataProcessed.Add(this, &cRemoteDataManager::ProcessConfigJson);
}

void cRemoteDataManager::ProcessConfigJson(cRemoteData& remoteData, const std::string& crcName) {
    if (crcName != m_ConfigCRCName)
        return;
    const platform::Json document = remoteData.ParseJsonString();
    const platform::Json& config = JsonMember(document, "config");
    std::string refusal = config.is_null() || config.is_object() ? "" : R"("config" is not an object)";
    if (config.is_object() && SetDownloadRoot(ReadRoots(config, refusal))) {
        // The running poll began with the old roots, so it is stopped before a new one is
        // requested.
        StopCRCDownload();
        SetDownloadState(eState::STATE_DOWNLOAD_CRC_REQUEST);
    }
    // The set is announced at every poll, changed or not, and what it got wrong needs saying once.
    const std::string& text = remoteData.GetJsonString();
    if (!refusal.empty() && text != m_RefusedConfig)
        Log::Error("Remote data: the set \"config\" names roots that are refused: {}. The roots stay as they were.",
                   refusal);
    // An accepted text clears this, so a bad one that returns after it is logged again.
    m_RefusedConfig = refusal.empty() ? "" : text;
    const JsonReader set(document, R"(the set "config")");
    const JsonReader parent = config.is_object() ? set.Object("config") : set;
    if (const JsonReader misc = parent.Object("misc"); parent.Member("misc").is_object())
        ParseConfigJson(misc);
}

// "cdn" takes precedence, and "urls" is looked at only without it. An empty "cdn" array, or
// neither member, goes back to the initial roots, while a malformed value fills `refusal` and
// returns an empty list, which SetDownloadRoot ignores.
Roots cRemoteDataManager::ReadRoots(const platform::Json& config, std::string& refusal) const {
    if (config.contains("cdn")) {
        const std::optional<Roots> roots = AsRoots(JsonMember(config, "cdn"));
        if (!roots)
            refusal = R"("cdn" is not a list of https hosts, such as "cdn.example.com/games")";
        return roots && roots->empty() ? m_InitialDownloadRoots : roots.value_or(Roots());
    }
    const platform::Json& urls = JsonMember(config, "urls");
    const platform::Json& root = JsonMember(urls, "root");
    if (const std::optional<std::string> read = AsRoot(root))
        return {*read};
    if (root.is_null() && (urls.is_null() || urls.is_object()))
        return m_InitialDownloadRoots;
    refusal = R"("urls" has no "root" that is an https host, such as "cdn.example.com/games")";
    return {};
}

void cRemoteDataManager::ParseConfigJson(const JsonReader& misc) {
    StoreVersionValues(misc);
    ProcessKMinVMin();
}

bool cRemoteDataManager::StoreVersionValues(const JsonReader& misc) {
    bool stored = false;
    for (const auto& [name, key] : VERSION_VALUES) {
        // A value left out keeps what was stored before, so lifting a limit takes an explicit 0.
        if (const std::optional<int> value = misc.Int(name)) {
            Prefs::SetInt(key, *value);
            stored = true;
        }
    }
    return stored;
}

// A forced update wins over a suggested one. With build 120, kmin 100 and v 130, only the
// suggestion shows; with kmin 121 the forced one does, at every call. An equal version is not
// older, and a build version of 0 skips the check.
void cRemoteDataManager::ProcessKMinVMin() {
    const Ref<VantApp> app = VantApp::m_Instance;
    if (!app || app->m_P4Version == 0)
        return;
    const auto isOlderThan = [&app](const char* key) {
        const int version = Prefs::GetInt(key);
        return version != 0 && app->m_P4Version < version;
    };
    if (isOlderThan(m_config_kmin_key)) {
        app->ShowVersionForceUpdate();
    } else if (isOlderThan(m_config_v_key) && (m_ShowVMinMessageWhenResuming || !m_HasShownVMinMessage)) {
        m_HasShownVMinMessage = true;
        app->ShowVersionUpdate();
    }
}

void cRemoteDataManager::SetupKminVminParams() {
    for (const auto& [name, key] : VERSION_VALUES)
        ReadOrCreateInt(key, 0);
}

// Only stores the value; it takes effect when ProcessKMinVMin next runs.
void cRemoteDataManager::SetConfigParameter_V(int value) {
    Prefs::SetInt(m_config_v_key, value);
}

void cRemoteDataManager::SetConfigParameter_VMin(int value) {
    Prefs::SetInt(m_config_vmin_key, value);
}

void cRemoteDataManager::SetConfigParameter_KMin(int value) {
    Prefs::SetInt(m_config_kmin_key, value);
}

} // namespace Vantor::RemoteData
