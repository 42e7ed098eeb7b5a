#pragma once

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsTypes.h"
#include "platform/formats/Json.h"

namespace platform {

/// The analytics service. Each event becomes one line of JSON in "analytics.jsonl" in the data folder, and goes
/// nowhere else. Until Initialise events are dropped and the file is not touched.
class Analytics final : public engine::Service {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    /// In bytes. A file that would grow past this loses its older half.
    static constexpr std::size_t SIZE_LIMIT = std::size_t{256} * 1024;

    static Analytics& Get() { return Service::Get<Analytics>(); }

    /// Records the start of a session.
    void Initialise(const std::string& build);

    void NewDesignEvent(const std::string& name, std::optional<float> value, const AnalyticsFields& fields);
    void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType, const AnalyticsFields& fields);
    void NewProgressionEvent(eProgressionStatus status, const std::vector<std::string>& steps, std::optional<int> score,
                             const AnalyticsFields& fields);
    void NewResourceEvent(eResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId, const AnalyticsFields& fields);

    /// The service's A/B values are those of the remote configuration.
    bool IsRemoteConfigsReady() const;
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) const;

    // What the service reports of its own accord: the first few faults, and the frame rate of each stretch of play.
    bool m_bReportErrors = false;
    bool m_bReportAverageFrameRate = false;
    bool m_bReportCriticalFrameRate = false;

private:
    void OnFrame() override;

    void ReportError(engine::Log::Level level, std::string_view line);
    void Record(const char* category, const Json& details, const AnalyticsFields& fields = {}) const;

    bool m_bInitialised = false;
    int m_nErrorsReported = 0;
    int m_nFramesSampled = 0;
    float m_fSecondsSampled = 0;
};

} // namespace platform
