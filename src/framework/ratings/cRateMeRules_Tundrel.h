#pragma once

#include "framework/ratings/cRateMeRules.h"

/// This game asks for a rating after enough launches and finished runs, at a happy moment, and at most once a day.
class cRateMeRules_Tundrel final : public Vantor::cRateMeRules {
public:
    static constexpr const char* m_TimeFirstPlayedKey = "RateMe_FirstPlayedTime";
    static constexpr const char* m_SessionsStartedKey = "RateMe_SessionsStarted";

    /// Seconds from a request that was declined to the next.
    int m_TimeBetwenRequests = 86400;
    int m_DontShowBeforePlaySessions = 2;

    void SetupRules() override;
    void OnVersionUpgraded() override;
    bool PassRulesForFirstRequest() override;
    bool PassRulesForNewVersionRequest() override;
    bool PassRulesForReRequest() override;
    bool HasPassedRulesForFirstRequest() const override;
    bool HasPassedRulesForReRequest() const override;
    bool HasPassedRulesForNewVersionRequest() const override;

private:
    bool HasWaitedSinceLastRequest() const;
};
