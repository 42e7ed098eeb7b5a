#pragma once

#include "framework/ratings/cRateMeRules.h"

namespace Vantor {

/// Decides, through the cRateMeRules on its object, when the player is asked to rate the game, and remembers the
/// answer until the build changes. Times are Unix seconds. A second manager destroys its own object.
class cRateMeManager final : public engine::Component {
public:
    enum class eRateMeStatus { NOT_ASKED = -1, RATED = 0, DENIED = 1 };

    static constexpr const char* m_RateMeLastAskedKey = "RateMeLastAsked";
    static constexpr const char* m_RateMeVersionKey = "RateMeP4Version";
    static constexpr const char* m_RateMeStatusKey = "RateMeStatus";

    static inline engine::Ref<cRateMeManager> m_Instance;

    static engine::Ref<cRateMeManager> GetInstance() { return m_Instance; }
    engine::Ref<cRateMeRules> GetRateMeRules() const;

    /// The check before the page is shown: it uses up the rules' conditions, and a yes is recorded as a request.
    bool CanShowRateMePopup();
    /// The same decision, leaving the conditions as they were and recording nothing.
    bool CheckRateMeRules();
    /// The same decision through the rules' read-only checks.
    bool WillShowRateMePopup() const;

    void PlayerResponse_DoRateMe();
    void PlayerResponse_DontRateMe();
    void OpenRateMeViaURL();
    /// Serves another platform.
    void OpenRateMeViaGameCenter() {}

    void UpdateStatus(eRateMeStatus status);
    void UpdateTimeAsked();
    void UpdateVersionAsked();

    int GetTimeSinceLastAsked() const;
    int GetTimeLastAsked() const { return m_RateMeLastAsked; }
    bool HasRatingBeenGiven() const { return m_Status == eRateMeStatus::RATED; }
    bool HasRatingBeenDenied() const { return m_Status == eRateMeStatus::DENIED; }
    bool IsWaitingToBeAsked() const { return m_Status == eRateMeStatus::NOT_ASKED; }
    bool IsAppUpdate() const { return m_IsAppUpdate; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    /// A player is not asked for a rating that the device cannot take to a store. Nothing is used up then.
    static bool CanOpenStore();
    bool CheckRules();
    /// A request that a clock set back has left in the future counts as made now.
    void KeepTimeAskedPast();

    engine::Ref<cRateMeRules> m_RateMeRules;
    int m_RateMeVersion = 0;
    eRateMeStatus m_Status = eRateMeStatus::NOT_ASKED;
    int m_RateMeLastAsked = 0;
    bool m_IsAppUpdate = false;
};

} // namespace Vantor
