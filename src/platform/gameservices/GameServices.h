#pragma once

#include "engine/core/Database.h"
#include "engine/core/Service.h"

#include <optional>

namespace platform {

/// The desktop's game services: one local profile, whose scores and achievements are kept in a database of their
/// own. The game calls it through the device bridge and is answered by messages, on the next frame.
class GameServices final : public engine::Service {
public:
    struct Score {
        int m_Points = 0;
        /// Unix seconds.
        std::int64_t m_Time = 0;
    };

    static constexpr const char* CLASS_NAME = "com.vantor.android.modules.c";
    /// The scene object that hears the answers.
    static constexpr const char* LISTENER = "GoogleServicesManager";
    static constexpr int SCORES_KEPT = 10;

    static GameServices& Get() { return Service::Get<GameServices>(); }
    /// Puts its class into the device bridge's table.
    static void Install();

    /// Of the leaderboard that was last opened, best first.
    std::vector<Score> GetBestScores();
    /// 0 to 100.
    double GetProgress(const std::string& achievementId);

private:
    using Rows = std::vector<engine::Database::Row>;

    void Awake(bool signInAgain);
    /// At the player's own wish, so they are told how it went.
    void StartSignIn();
    bool SignIn();
    void SignOut();
    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowAchievements();
    void SubmitScore(const std::string& leaderboardId, int score);
    /// Progress is kept while signed out too, as a phone keeps it until the next sign-in.
    void SubmitAchievements(std::string_view ids, std::string_view percentages);
    void StoreProgress(const std::string& achievementId, std::optional<double> percent);

    /// Opens the database when first needed. A failure is logged and answers nothing.
    std::optional<Rows> Run(const char* statement, const engine::Database::Row& values = {});

    std::optional<engine::Database> m_Database;
    std::string m_OpenLeaderboard;
    bool m_bSignedIn = false;
};

} // namespace platform
