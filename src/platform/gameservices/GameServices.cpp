/*
 * Answers the game's sign-in, score and achievement calls from a local SQLite file. Calls arrive
 * through the handlers that Install registers, and outcomes go back as messages to one listener.
 * Every statement passes through Run, which opens the file on demand and turns a database error
 * into an empty result. Being signed in is a flag for this run, with a copy in Prefs that Awake
 * reads at a later start.
 */
#include "platform/gameservices/GameServices.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Prefs.h"
#include "engine/math/Math.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/DeviceOverlays.h"
#include "platform/formats/Numbers.h"
#include "platform/formats/Texts.h"

using namespace engine;

namespace platform {
namespace {

constexpr const char* SIGNED_IN_KEY = "GameServices/SignedIn";
/// Its id, its name and no picture.
constexpr const char* LOCAL_PROFILE = "local_profile,Player,";

// These run at each opening, hence IF NOT EXISTS. STRICT holds the columns to their declared
// types, which the std::get calls on the rows rely on, and the primary key is what the upsert in
// StoreProgress conflicts with.
constexpr const char* TABLES[]{
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, points INT NOT NULL, time INT NOT NULL) STRICT",
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, percent REAL NOT NULL) STRICT",
};

void Answer(const char* message, const char* payload = "") {
    Messages::Post(GameServices::LISTENER, message, payload);
}

} // namespace

void GameServices::Install() {
    using Call = const DeviceCall&;
    DeviceBridge::Get()
        .Define(CLASS_NAME)
        .StaticMethod("Awake", [](Call call) { Get().Awake(call[0].AsBool()); })
        .StaticMethod("StartSignIn", [](Call) { Get().StartSignIn(); })
        .StaticMethod("StartSignOut", [](Call) { Get().SignOut(); })
        .StaticMethod("StartLeaderboardActivity", [](Call call) { Get().ShowLeaderboard(call[0].AsText()); })
        .StaticMethod("StartAchievementsActivity", [](Call) { Get().ShowAchievements(); })
        .StaticMethod("SubmitScore", [](Call call) { Get().SubmitScore(call[0].AsText(), call[1].AsInt()); })
        .StaticMethod("SubmitAchievement", [](Call call) { Get().StoreProgress(call[0].AsText(), call[1].AsDouble()); })
        .StaticMethod("SubmitAchievementsBatch",
                      [](Call call) { Get().SubmitAchievements(call[0].AsText(), call[1].AsText()); });
}

// Equal points rank the earlier score first: 500 at time 10 comes before 500 at time 20. A failed
// query reads as an empty list.
std::vector<GameServices::Score> GameServices::GetBestScores() {
    std::vector<Score> scores;
    const auto rows = Run("SELECT points, time FROM scores WHERE leaderboard = ? ORDER BY points DESC, time LIMIT ?",
                          {m_OpenLeaderboard, SCORES_KEPT});
    for (const Database::Row& row : rows.value_or(Rows()))
        scores.push_back({static_cast<int>(std::get<std::int64_t>(row[0])), std::get<std::int64_t>(row[1])});
    return scores;
}

double GameServices::GetProgress(const std::string& achievementId) {
    const auto rows = Run("SELECT percent FROM achievements WHERE id = ?", {achievementId});
    // Zero stands for an achievement without a row as well as for a failed query.
    return rows && !rows->empty() ? std::get<double>(rows->front()[0]) : 0;
}

void GameServices::Awake(bool signInAgain) {
    // The mark is set by a sign-in and cleared by a sign-out, so a player who signed out is not
    // signed in again here.
    if (signInAgain && Prefs::GetInt(SIGNED_IN_KEY) != 0)
        SignIn();
}

void GameServices::StartSignIn() {
    DeviceOverlays::Get().ShowNotice(SignIn() ? "System/GameServices/SignedIn" : "System/GameServices/SignInFailed");
}

bool GameServices::SignIn() {
    // The statement needs no table, but it makes Run open the file and create the tables if that
    // is still to be done. A failure leaves the mark in Prefs alone, so that a later Awake can try
    // again.
    m_bSignedIn = Run("SELECT 1").has_value();
    if (!m_bSignedIn) {
        Answer("onAuthenticationFailed");
        return false;
    }
    Prefs::SetInt(SIGNED_IN_KEY, 1);
    Prefs::Save();
    Answer("onAuthenticationSuccess", LOCAL_PROFILE);
    return true;
}

void GameServices::SignOut() {
    m_bSignedIn = false;
    Prefs::SetInt(SIGNED_IN_KEY, 0);
    Prefs::Save();
    Answer("refreshSignInState", "0");
}

void GameServices::ShowLeaderboard(const std::string& leaderboardId) {
    // GetBestScores takes no id and reads this one, so it is set before the overlay is shown.
    m_OpenLeaderboard = leaderboardId;
    // SignIn runs, and posts its answer, only when the player is not signed in yet. If it fails,
    // no overlay opens.
    if (m_bSignedIn || SignIn())
        DeviceOverlays::Get().Show({.m_Kind = eOverlay::LEADERBOARD});
}

void GameServices::ShowAchievements() {
    if (m_bSignedIn || SignIn())
        DeviceOverlays::Get().Show({.m_Kind = eOverlay::ACHIEVEMENTS});
}

void GameServices::SubmitScore(const std::string& leaderboardId, int score) {
    // While signed out nothing is written, and the score is answered as failed.
    const bool stored =
        m_bSignedIn && Run("INSERT INTO scores VALUES (?, ?, ?)", {leaderboardId, score, Clock::UnixSeconds()});
    // Trims this leaderboard to its best SCORES_KEPT rows. LIMIT -1 means no limit, so OFFSET 10
    // selects everything from the eleventh rank down. The order must match GetBestScores, or rows
    // that it would list could be deleted. A new score that ranks eleventh is removed at once and
    // still answered as a success.
    if (stored)
        Run("DELETE FROM scores WHERE rowid IN "
            "(SELECT rowid FROM scores WHERE leaderboard = ? ORDER BY points DESC, time LIMIT -1 OFFSET ?)",
            {leaderboardId, SCORES_KEPT});
    Answer(stored ? "onSubmitScoreSuccess" : "onSubmitScoreFailed");
}

void GameServices::SubmitAchievements(std::string_view ids, std::string_view percentages) {
    const std::vector<std::string_view> names = Split(ids, ',');
    const std::vector<std::string_view> numbers = Split(percentages, ',');
    // Lists of different lengths cannot be paired, so nothing of them is stored. "a,b" with
    // "50,100" stores 50 for a and 100 for b.
    for (size_t i = 0; i < names.size() && names.size() == numbers.size(); ++i)
        StoreProgress(std::string(names[i]), ParseDouble(numbers[i]));
}

void GameServices::StoreProgress(const std::string& achievementId, std::optional<double> percent) {
    // Progress never falls: with 60 stored, a submitted 40 leaves 60, and 75 raises it to 75.
    constexpr const char* RAISE = "INSERT INTO achievements VALUES (?, ?) "
                                  "ON CONFLICT (id) DO UPDATE SET percent = max(percent, excluded.percent)";
    // A percentage that could not be read is skipped, and 130 is stored as 100. The message is
    // posted whenever the statement succeeds, even if the stored value stayed the same.
    if (percent && Run(RAISE, {achievementId, Clamp(*percent, 0.0, 100.0)}))
        Answer("onAchievementProgressChanged");
}

std::optional<GameServices::Rows> GameServices::Run(const char* statement, const Database::Row& values) {
    try {
        if (!m_Database) {
            m_Database.emplace(Application::DataPath("gameservices.db"));
            for (const char* table : TABLES)
                m_Database->Run(table);
        }
        return m_Database->Run(statement, values);
    } catch (const DatabaseError& error) {
        Log::Error("Game services: {}", error.what());
        // Dropping the database makes the next call open it and create its tables afresh, so one
        // failure does not end the service for the whole run. It also discards one whose tables
        // were only partly created.
        m_Database.reset();
        return std::nullopt;
    }
}

} // namespace platform
