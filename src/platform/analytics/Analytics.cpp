/*
 * Turns each kind of event into a JSON object and appends it as one line to a local file. The
 * public event methods only gather their details; Record adds the time, the category and the
 * custom fields, and Append writes the line. Initialise has to come first, since Record drops
 * everything until then. It also subscribes ReportError to the log, while OnFrame measures the
 * frame rate, and the public switches decide whether either of them records anything.
 */
#include "platform/analytics/Analytics.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "platform/remoteconfig/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace platform {
namespace {

constexpr int MAX_ERRORS_REPORTED = 10;
constexpr float FRAME_RATE_SAMPLE_SECONDS = 300;
constexpr float CRITICAL_FRAME_RATE = 20;

// Cuts at the first newline within the last SIZE_LIMIT / 2 bytes, so that the file starts with a
// whole line. With 262,000 bytes the search starts at 262,000 - 131,072 = 130,928. If no newline
// follows, the file is emptied.
void DropOlderHalf(const std::string& path) {
    const std::string lines = Files::Read(path).value_or("");
    const std::size_t kept = std::min(lines.size(), Analytics::SIZE_LIMIT / 2);
    const std::size_t lineEnd = lines.find('\n', lines.size() - kept);
    Files::Write(path, lineEnd == std::string::npos ? std::string() : lines.substr(lineEnd + 1));
}

void Append(const std::string& line) {
    const std::string path = Application::DataPath(Analytics::FILE_NAME);
    try {
        if (Files::Exists(path) && std::filesystem::file_size(path) + line.size() > Analytics::SIZE_LIMIT)
            DropOlderHalf(path);
        std::ofstream file;
        // Without these flags a failed open or write would pass silently. What they throw is a
        // std::system_error, as is a failure of file_size, so one handler serves both. The flush
        // brings a write error out here, inside the try.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(path, std::ios::app);
        file << line << std::flush;
    } catch (const std::system_error& error) {
        Log::Warning("An analytics event was lost: {}", error.what());
    }
}

} // namespace

void Analytics::Initialise(const std::string& build) {
    // The flag is set before Record is called, which would otherwise drop the session event. A
    // second call neither subscribes again nor records another session.
    if (std::exchange(m_bInitialised, true))
        return;
    Log::Written().Add(this, &Analytics::ReportError);
    Record("session", {{"build", build}});
}

void Analytics::NewDesignEvent(const std::string& name, std::optional<float> value, const AnalyticsFields& fields) {
    Json details = {{"event", name}};
    if (value)
        details["value"] = *value;
    Record("design", details, fields);
}

void Analytics::NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                 const std::string& itemId, const std::string& cartType,
                                 const AnalyticsFields& fields) {
    Record("business",
           {{"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"item", itemId}, {"cart", cartType}},
           fields);
}

void Analytics::NewProgressionEvent(eProgressionStatus status, const std::vector<std::string>& steps,
                                    std::optional<int> score, const AnalyticsFields& fields) {
    Json details = {{"status", LowerEnumName(status)}, {"steps", steps}};
    if (score)
        details["score"] = *score;
    Record("progression", details, fields);
}

void Analytics::NewResourceEvent(eResourceFlow flow, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId,
                                 const AnalyticsFields& fields) {
    const std::string flowName = LowerEnumName(flow);
    Record("resource",
           {{"flow", flowName}, {"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"item", itemId}},
           fields);
}

bool Analytics::IsRemoteConfigsReady() const {
    return m_bInitialised && RemoteConfig::Get().HasActivated();
}

std::string Analytics::GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) const {
    return RemoteConfig::Get().GetValue(key).value_or(defaultValue);
}

void Analytics::OnFrame() {
    ++m_nFramesSampled;
    m_fSecondsSampled += Time::UnscaledDelta();
    if (m_fSecondsSampled < FRAME_RATE_SAMPLE_SECONDS)
        return;
    // Both counters restart here even when no switch lets the result be recorded. The limit is
    // tested before rounding: 5,880 frames in 300 seconds make 19.6, which is critical although
    // the event says 20.
    const float rate = static_cast<float>(std::exchange(m_nFramesSampled, 0)) / std::exchange(m_fSecondsSampled, 0.0f);
    const bool critical = rate < CRITICAL_FRAME_RATE;
    if (critical ? m_bReportCriticalFrameRate : m_bReportAverageFrameRate)
        Record("frameRate", {{"average", std::lround(rate)}, {"critical", critical}});
}

void Analytics::ReportError(Log::Level level, std::string_view line) {
    // The warning that Append logs for a lost event is not a FAULT, so it cannot lead back here in
    // a loop.
    if (m_bReportErrors && level == Log::Level::FAULT && m_nErrorsReported < MAX_ERRORS_REPORTED) {
        ++m_nErrorsReported;
        Record("error", {{"message", line}});
    }
}

void Analytics::Record(const char* category, const Json& details, const AnalyticsFields& fields) const {
    if (!m_bInitialised)
        return;
    Json event = {{"time", Clock::UnixSeconds()}, {"category", category}};
    // Details replace keys of the same name, whereas custom fields go into an object of their own
    // and cannot overwrite them.
    event.update(details);
    for (const auto& [name, value] : fields)
        event["fields"][name] = std::visit([](const auto& plain) { return Json(plain); }, value);
    Append(WriteJson(event) + '\n');
}

} // namespace platform
