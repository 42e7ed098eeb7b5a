/*
 * Keeps a player's results per leaderboard: a history with one entry per period, and one best
 * result beside it. A new result is merged into a history entry first and, on request, into the
 * best one, while the Force methods overwrite without comparing. No method here adds a leaderboard
 * or a history entry, so a write to an unknown name or an index out of range is dropped. The
 * compare helpers at the end read through the getters to put players in order.
 */
#include "framework/social/cSocialPlayer.h"

#include <algorithm>

namespace Vantor::VQSocial {
namespace {

using eEqualResult = cSocialPlayer::eEqualResult;

// A template so that a const map gives a pointer to a const entry and a mutable map one that can
// be written through. The answer points into the map's own history, so a write through it changes
// the stored result.
template <class Histories>
auto* FindEntry(Histories& histories, const std::string& leaderboardName, int historyIndex) {
    const auto history = histories.find(leaderboardName);
    // The index is tested on both sides because callers pass it unchecked; a bad one gives null,
    // as an unknown name does.
    const bool exists = history != histories.end() && historyIndex >= 0 && historyIndex < std::ssize(history->second);
    return exists ? &history->second[historyIndex] : nullptr;
}

bool IsMe(const cSocialPlayer& player) {
    return cSocialPlayerManager::m_Instance->m_Me == &player;
}

// Negative puts x first, positive puts y first, 0 leaves them equal. With 50 against 30,
// descending gives -1 and ascending gives 1.
int CompareScores(const cSocialPlayer& x, int xScore, const cSocialPlayer& y, int yScore, eEqualResult equalResolver,
                  bool descending) {
    if (xScore != yScore)
        return (xScore > yScore) == descending ? -1 : 1;
    // A tie is broken only when exactly one of the two is the local player.
    if (equalResolver == eEqualResult::FIRST_FOUND || IsMe(x) == IsMe(y))
        return 0;
    // With ME_FIRST, x as the local player gives -1, and y as the local player gives 1. The
    // remaining resolver turns both round.
    return IsMe(x) == (equalResolver == eEqualResult::ME_FIRST) ? -1 : 1;
}

} // namespace

int cSocialPlayer::GetScore(const std::string& leaderboardName, int historyIndex) const {
    const auto* entry = FindEntry(m_PlayerScores, leaderboardName, historyIndex);
    return entry ? entry->Score() : 0;
}

// Two answers mean that there is no rank: 0 when the entry does not exist, and NONE (-1) when it
// exists but has no rank yet.
int cSocialPlayer::GetRank(const std::string& leaderboardName, int historyIndex) const {
    const auto* entry = FindEntry(m_PlayerScores, leaderboardName, historyIndex);
    return entry ? entry->NativeRank() : 0;
}

int cSocialPlayer::GetHighscore(const std::string& leaderboardName) const {
    const auto best = m_PlayerHighscores.find(leaderboardName);
    return best == m_PlayerHighscores.end() ? 0 : best->second.m_Score;
}

// Merges each number on its own, so a lower score can still change the entry. For example, {100,
// NONE, 5} given score 90, additional data 3 and rank 2 becomes {100, 3, 2}.
cSocialPlayer::eSetScoreResult cSocialPlayer::SetScore(int score, const std::string& leaderboardName, int historyIndex,
                                                       int additionalData, int nativeRank, bool updateHighscore,
                                                       bool ignoreIfWeeklyLeaderboard) {
    cSocialPlayerScores* entry = FindEntry(m_PlayerScores, leaderboardName, historyIndex);
    if (!entry)
        return eSetScoreResult::NO_CHANGE;

    cSocialPlayerScores improved = *entry;
    improved.m_Score = std::max(entry->m_Score, score);
    if (additionalData > entry->m_AdditionalData || entry->m_AdditionalData == cSocialPlayerScores::NONE)
        improved.m_AdditionalData = additionalData;
    if (entry->IsBetterRank(nativeRank))
        improved.m_NativeRank = nativeRank;
    // Leaving here also skips the highscore, which is therefore tried only when the history entry
    // would improve.
    if (improved == *entry)
        return eSetScoreResult::NO_CHANGE;

    const cLeaderboardModes* mode = cSocialPlayerManager::m_Instance->GetLeaderboardMode(leaderboardName);
    // A skipped weekly entry keeps its old values, but the highscore step below still runs and the
    // result still reports an update.
    if (!(ignoreIfWeeklyLeaderboard && mode && mode->IsWeeklyTournament()))
        *entry = improved;
    const bool isBest = updateHighscore &&
                        SetHighscore(score, leaderboardName, additionalData, nativeRank) != eSetScoreResult::NO_CHANGE;
    return isBest ? eSetScoreResult::HIGHSCORE_UPDATED : eSetScoreResult::SCORE_UPDATED;
}

cSocialPlayer::eSetScoreResult cSocialPlayer::SetScoreFromExternalSource(int score, const std::string& leaderboardName,
                                                                         int historyIndex, int additionalData,
                                                                         int nativeRank, bool updateHighscore,
                                                                         bool ignoreIfWeeklyLeaderboard) {
    // The weekly exception holds for the local player only; other players' weekly entries are
    // written whatever the flag says.
    return SetScore(score, leaderboardName, historyIndex, additionalData, nativeRank, updateHighscore,
                    ignoreIfWeeklyLeaderboard && IsMe(*this));
}

cSocialPlayer::eSetScoreResult cSocialPlayer::SetHighscore(int score, const std::string& leaderboardName,
                                                           int additionalData, int nativeRank) {
    const auto found = m_PlayerHighscores.find(leaderboardName);
    if (found == m_PlayerHighscores.end())
        return eSetScoreResult::NO_CHANGE;

    cSocialPlayerScores& best = found->second;
    const cSocialPlayerScores before = best;
    best.m_Score = std::max(best.m_Score, score);
    // Zero does not replace NONE here, whereas in SetScore it does.
    if (additionalData > 0)
        best.m_AdditionalData = std::max(best.m_AdditionalData, additionalData);
    if (best.IsBetterRank(nativeRank))
        best.m_NativeRank = nativeRank;
    return best == before ? eSetScoreResult::NO_CHANGE : eSetScoreResult::HIGHSCORE_UPDATED;
}

// Can also lower a score or take a rank away, which SetScore never does.
void cSocialPlayer::ForceScoreUpdate(int score, const std::string& leaderboardName, int historyIndex,
                                     int additionalData, int nativeRank) {
    if (cSocialPlayerScores* entry = FindEntry(m_PlayerScores, leaderboardName, historyIndex))
        *entry = {score, additionalData, nativeRank};
}

void cSocialPlayer::ForceHighScoreUpdate(int score, const std::string& leaderboardName, int additionalData,
                                         int nativeRank) {
    if (const auto best = m_PlayerHighscores.find(leaderboardName); best != m_PlayerHighscores.end())
        best->second = {score, additionalData, nativeRank};
}

// Empties the values but keeps the names and the history lengths, as the setters can write only to
// entries that exist.
void cSocialPlayer::ResetScores() {
    for (auto& [name, history] : m_PlayerScores)
        std::ranges::fill(history, cSocialPlayerScores{});
    for (auto& [name, best] : m_PlayerHighscores)
        best = {};
}

void cSocialPlayer::ResetAllData() {
    m_PlayerGameData.ClearData();
    ResetScores();
}

// Index 0 is the newest week. Going from week 10 to 12 turns a, b, c, d into empty, empty, a, b.
// The last processed week is not advanced here, so a second call for the same leaderboard before
// it advances shifts again.
void cSocialPlayer::MoveAlongWeeklyScores(const std::string& leaderboardName, int currentWeek) {
    const auto found = m_PlayerScores.find(leaderboardName);
    if (found == m_PlayerScores.end() || currentWeek <= m_LastProcessedWeek)
        return;
    auto& history = found->second;
    // The subtraction is done in 64 bits so that distant weeks cannot overflow. The cap keeps the
    // fill inside the history; a gap as long as the history or longer empties it all.
    const auto weeks = std::min<std::int64_t>(std::int64_t{currentWeek} - m_LastProcessedWeek, std::ssize(history));
    std::shift_right(history.begin(), history.end(), weeks);
    std::fill_n(history.begin(), weeks, cSocialPlayerScores{});
}

// A player without the entry counts as having score 0.
int cSocialPlayer::SortByLeaderboardScoreHelper::Compare(const cSocialPlayer& x, const cSocialPlayer& y) const {
    return CompareScores(x, x.GetScore(m_SortLeaderboardName, m_SortHistoryIndex), y,
                         y.GetScore(m_SortLeaderboardName, m_SortHistoryIndex), m_SortEqualResolver, m_SortDescending);
}

int cSocialPlayer::SortByAllTimeHighscoreHelper::Compare(const cSocialPlayer& x, const cSocialPlayer& y) const {
    return CompareScores(x, x.GetHighscore(m_SortLeaderboardName), y, y.GetHighscore(m_SortLeaderboardName),
                         m_SortEqualResolver, m_SortDescending);
}

} // namespace Vantor::VQSocial
