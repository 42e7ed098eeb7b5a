#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/app/VantApp.h"
#include "framework/privacy/IPrivacyListener.h"
#include "game/ride/cRunData.h"
#include "platform/analytics/AnalyticsTypes.h"

namespace platform {
struct StoreItem;
}

/// The game's one door to the analytics service. Events pass only while the player's consent allows it; the rest are
/// dropped, never queued. It also keeps the total play time. A later manager replaces an earlier one.
class cAnalyticsManager final : public engine::Component, public IPrivacyListener {
public:
    using Fields = platform::AnalyticsFields;
    using eStatus = platform::eProgressionStatus;

    /// Steps of a player's first experience.
    enum class eFTUE {
        LOADING = 0,
        BOARDING = 1,
        JUMPING = 2,
        TRICK = 3,
        LANDING = 4,
        INTERACTIVE = 5,
        GATES = 6,
        PREMIUM_CHARACTER = 7,
        LOCKER_SCREEN = 8,
    };
    enum class eContinueChoice { VIDEO = 0, GEMS = 1, GAME_OVER = 2 };
    enum class ePremiumCharacterScreen { IN_GAME = 0, MENU_BUTTON = 1 };

    static constexpr const char* PREFS_FIRST_TIME_VQMESSAGE = "prefs_first_time_vqmessage";
    static constexpr const char* PREFS_FIRST_TIME_PREMIUM_CHARACTER_SCREEN =
        "prefs_first_time_premium_character_screen";
    static constexpr const char* PREFS_FIRST_TIME_GAME_LOAD = "prefs_first_time_game_laod";
    static constexpr const char* PREFS_FIRST_TIME_LOCKERS = "prefs_first_time_lockers_screen";
    static constexpr const char* PREFS_FIRST_TIME_FREE_GIFT = "prefs_first_time_free_gift";

    static inline engine::Ref<cAnalyticsManager> m_Instance;
    /// A good was bought with another store item.
    static inline engine::Event<const platform::StoreItem&> OnAfterItemPurchasedEvent;

    static engine::Ref<cAnalyticsManager> GetInstance() { return m_Instance; }

    void OnConsentGiven(bool bConsented) override;
    void OnConsentBypassed() override { OnConsentGiven(true); }

    // The service's events

    void NewDesignEvent(const std::string& eventName, const Fields& fields = {});
    void NewDesignEvent(const std::string& eventName, float eventValue, const Fields& fields = {});
    void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType, const Fields& fields = {});
    void NewResourceEvent(platform::eResourceFlow flowType, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId, const Fields& fields = {});
    void NewProgressionEvent(eStatus status, const std::string& progression01, const Fields& fields = {});
    void NewProgressionEvent(eStatus status, const std::string& progression01, int score, const Fields& fields = {});
    void NewProgressionEvent(eStatus status, const std::string& progression01, const std::string& progression02,
                             const Fields& fields = {});
    void NewProgressionEvent(eStatus status, const std::string& progression01, const std::string& progression02,
                             int score, const Fields& fields = {});
    void NewProgressionEvent(eStatus status, const std::string& progression01, const std::string& progression02,
                             const std::string& progression03, const Fields& fields = {});
    void NewProgressionEvent(eStatus status, const std::string& progression01, const std::string& progression02,
                             const std::string& progression03, int score, const Fields& fields = {});

    // Rewarded videos

    void LogVideoUnavailable(const std::string& location);
    void LogVideoWatched(const std::string& location);
    void LogVideoNotComplete(const std::string& location);

    // Milestones. None is sent to the service; the first five remember that they were reached.

    void LogVQMessagePress();
    void LogPremiumCharacterScreenEnter(ePremiumCharacterScreen type);
    void LogLockerScreen();
    void LogFreeGift();
    void LogFTUE(eFTUE eventType);
    void LogResultsScreen() {}
    void LogDeath(cRunData::eDeathType /*deathType*/) {}
    void LogContinueRun(eContinueChoice /*choiceType*/) {}
    void LogUnlockSnowboard(const std::string& /*boardName*/) {}
    void LogFirstSignIn() {}
    void GiveCurrencyForFree(const std::string& /*currencyId*/, int /*amount*/, const std::string& /*reason*/) {}
    void GiveItemForFree(const std::string& /*itemId*/, const std::string& /*reason*/, bool /*silent*/) {}

    // Play time, in whole seconds

    std::int64_t GetSessionPlayTime() const;
    std::int64_t GetTotalPlayTime() const;
    /// Stores the total. It is meant for the end of the session, which it would otherwise count twice.
    void IncreasePlayTime();
    std::string GetTimePlayedCategory() const;
    static std::int64_t RestoreLong(const std::string& key, std::int64_t defaultValue);

    static std::string GetOnlineStatusString(Vantor::VantApp::eOnlineStatus onlineStatus);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void SendProgression(eStatus status, const std::vector<std::string>& steps, std::optional<int> score,
                         const Fields& fields);

    /// Unix seconds.
    double m_StartSessionTime = 0.0;
    bool m_AnalyticsInitialised = false;
    bool m_AnalyticsEnabled = false;
};
