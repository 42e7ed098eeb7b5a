/*
 * Keeps a set of leaderboard definitions and reacts to messages that carry results from the
 * platform's game service as text. OnCreate ties each message name to a handler or an event.
 * Handlers parse the payload, update the player records and the bookkeeping, and raise an event
 * last, so listeners see the finished state. A score request sets the shared leaderboard status,
 * which both marks the manager as busy and tells the score handler which scope the answer belongs
 * to. Two pointer lists track which definitions wait for a refresh and which have been loaded.
 */
#include "framework/social/cGameCenterManager.h"

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Prefs.h"
#include "framework/social/cSocialPlayer.h"
#include "platform/formats/Numbers.h"
#include "platform/formats/Texts.h"

using namespace engine;

namespace Vantor::VQSocial {
namespace {

using ePlayerScope = NativeSocialAgent::ePlayerScope;

// The parsed form of a score message. ParseScores hands it over only when every number in it could
// be read.
struct ScoreReport {
    struct Entry {
        std::string id, userName;
        cSocialPlayerScores scores;
    };

    std::string leaderboardId;
    int myRank = 0;
    std::vector<Entry> entries;
};

/// The leaderboard's id, two fields that are not read and the local player's rank, then five fields for each entry.
std::optional<ScoreReport> ParseScores(const std::string& payload) {
    // For example, "board,x,y,7,p1,Ann,500,2,9" has 9 fields: 4 of header and 5 for one entry. It
    // gives rank 7 and an entry for p1 with score 500, native rank 2 and additional data 9. A
    // payload of just the 4 header fields is valid and has no entries.
    constexpr size_t HEADER_FIELDS = 4;
    constexpr size_t ENTRY_FIELDS = 5;
    const std::vector<std::string_view> fields = platform::Split(payload, ',');
    // The size test has to come first: the subtraction is unsigned and would wrap round for fewer
    // than 4 fields.
    if (fields.size() < HEADER_FIELDS || (fields.size() - HEADER_FIELDS) % ENTRY_FIELDS != 0)
        return std::nullopt;

    // One bad number spoils the whole report. The lambda notes the failure here and returns 0, so
    // parsing runs on and the flag is checked once at the end.
    bool numeric = true;
    const auto number = [&](size_t index) {
        const std::optional<int> value = platform::ParseInt(fields[index]);
        numeric = numeric && value;
        return value.value_or(0);
    };
    ScoreReport report{std::string(fields[0]), number(3)};
    for (size_t at = HEADER_FIELDS; at < fields.size(); at += ENTRY_FIELDS)
        report.entries.push_back(
            {std::string(fields[at]),
             std::string(fields[at + 1]),
             {.m_Score = number(at + 2), .m_AdditionalData = number(at + 4), .m_NativeRank = number(at + 3)}});
    return numeric ? std::optional(report) : std::nullopt;
}

} // namespace

cGameCenterManager::cGameCenterWrapper cGameCenterManager::m_Wrapper;

void cGameCenterManager::OnCreate() {
    // The first manager stays. A later one returns before it registers anything, so it adds no
    // second set of handlers.
    if (m_Instance) {
        Destroy();
        return;
    }
    m_Instance = m_Wrapper.m_GameCenterManager = this;

    const auto receive = [this](const char* message, void (cGameCenterManager::*method)(const std::string&)) {
        Messages::Register(*this, message, std::bind_front(method, this));
    };
    receive("onAuthenticationSuccess", &cGameCenterManager::onAuthenticationSuccess);
    receive("onGetFriendsSuccess", &cGameCenterManager::onGetFriendsSuccess);
    receive("onGetPlayerDataSuccess", &cGameCenterManager::onGetPlayerDataSuccess);
    receive("onGetScoresSuccess", &cGameCenterManager::onGetScoresSuccess);
    receive("onGetScoresFailed", &cGameCenterManager::onGetScoresFailed);
    Relay("onAuthenticationFailed", OnAuthenticatedFailed);
    Relay("onGCViewDismissed", OnGCViewDismissed);
    Relay("onGetFriendsError", OnGetFriendsError);
    Relay("onGetPlayerDataFailed", OnGetPlayerDataFailed);
    RelaySubmissionResults();
    // Success needs no action, but the message still gets a receiver.
    Messages::Register(*this, "onCreateChallengeSuccess", [](const std::string&) {});
    Messages::Register(*this, "onCreateChallengeFailed", [this](const std::string&) { ShowGame(); });
}

void cGameCenterManager::OnStart() {
    // Written only when the key is absent, so a value stored by an earlier run survives.
    if (!Prefs::Has(m_GCFirstTimeKey))
        Prefs::SetInt(m_GCFirstTimeKey, 0);
}

void cGameCenterManager::ShowAchievements() {
    if (!IsBusy())
        Authenticate();
}

void cGameCenterManager::ClearGlobalLoadedLeaderboards() {
    std::erase_if(m_LeaderboardsLoaded,
                  [](const auto* loaded) { return loaded->m_PlayerScope == ePlayerScope::COLLECTION_GLOBAL; });
}

// Takes the board off the loaded list and, with reload, queues it directly, without the
// CanLeaderboardBeRefreshed test that AddLeaderboardToQueue makes. For an unknown name the pointer
// is null, which matches no entry in the list.
void cGameCenterManager::ClearLoadedLeaderboard(const std::string& name, bool reload) {
    cGameCenterLeaderboard* leaderboard = GetGCLeaderboardWithName(name, false, ePlayerScope::COLLECTION_GLOBAL);
    std::erase(m_LeaderboardsLoaded, leaderboard);
    if (leaderboard && reload)
        m_LeaderboardQueue.push_back(leaderboard);
}

cNativeSocialLeaderboard* cGameCenterManager::GetLeaderboardWithName(const std::string& name, bool useScopeFilter,
                                                                     ePlayerScope scopeFilter) {
    return GetGCLeaderboardWithName(name, useScopeFilter, scopeFilter);
}

void cGameCenterManager::GetLeaderboardScores(cNativeSocialLeaderboard* leaderboard) {
    // The cast gives null for a null pointer or for a leaderboard of another kind, and the callee
    // ignores null.
    GetGCLeaderboardScores(dynamic_cast<cGameCenterLeaderboard*>(leaderboard));
}

// The first definition under a service name wins. A repeated name is ignored, even if its scope or
// linked name differs.
void cGameCenterManager::AddLeaderboard(const std::string& gc_leaderboardName,
                                        const std::string& social_leaderboardName, ePlayerScope playerScope,
                                        eLeaderboardTimeScope timeScope) {
    if (std::ranges::count(m_GCLeaderboardDefinitions, gc_leaderboardName, &cGameCenterLeaderboard::m_Name) > 0)
        return;
    // Growing a deque at its end leaves existing elements where they are, so the pointers held in
    // the queue and the loaded list stay valid. A vector could move them.
    cGameCenterLeaderboard& leaderboard = m_GCLeaderboardDefinitions.emplace_back();
    leaderboard.m_Name = gc_leaderboardName;
    leaderboard.m_LinkToLeaderboardName = social_leaderboardName;
    leaderboard.m_PlayerScope = playerScope;
    leaderboard.m_TimeScope = timeScope;
}

void cGameCenterManager::ResolveLeaderboardNames(const std::string& name, std::string& gc_leaderboardName,
                                                 std::string& social_leaderboardName) const {
    ResolveLeaderboardNamesIn(m_GCLeaderboardDefinitions, name, gc_leaderboardName, social_leaderboardName);
}

// Returns the first definition, in the order added, that answers to the name, or null. The scope
// argument counts only when useScopeFilter is true; callers that pass false may give any scope.
cGameCenterLeaderboard* cGameCenterManager::GetGCLeaderboardWithName(const std::string& name, bool useScopeFilter,
                                                                     ePlayerScope scopeFilter) {
    for (cGameCenterLeaderboard& leaderboard : m_GCLeaderboardDefinitions)
        if (leaderboard.AnswersTo(name) && (!useScopeFilter || leaderboard.m_PlayerScope == scopeFilter))
            return &leaderboard;
    return nullptr;
}

void cGameCenterManager::GetGCLeaderboardScores(const cGameCenterLeaderboard* leaderboard) {
    if (!leaderboard)
        return;
    // The status is the only record of which scope was asked for. It stays set until
    // onGetScoresSuccess or onGetScoresFailed returns it to idle, and IsBusy is true until then.
    const bool global = leaderboard->m_PlayerScope == ePlayerScope::COLLECTION_GLOBAL;
    SetLeaderboardStatus(global ? eLeaderboardStatus::STATE_REQUESTING_GLOBAL : eLeaderboardStatus::STATE_REQUESTING);
}

// A board already waiting is not queued twice, and one that may not be refreshed yet is left out.
void cGameCenterManager::AddLeaderboardToQueue(cGameCenterLeaderboard& leaderboard) {
    if (std::ranges::count(m_LeaderboardQueue, &leaderboard) == 0 && leaderboard.CanLeaderboardBeRefreshed())
        m_LeaderboardQueue.push_back(&leaderboard);
}

void cGameCenterManager::GetAllLeaderboardScores() {
    for (cGameCenterLeaderboard& leaderboard : m_GCLeaderboardDefinitions)
        AddLeaderboardToQueue(leaderboard);
}

void cGameCenterManager::GetLeaderboardScoreWithName(const std::string& name) {
    if (auto* leaderboard = GetGCLeaderboardWithName(name, false, ePlayerScope::COLLECTION_GLOBAL))
        AddLeaderboardToQueue(*leaderboard);
}

// Moves a board from waiting to loaded: it stamps the refresh, lists the board once and takes it
// out of the queue. The scope must match the definition's, otherwise nothing changes.
void cGameCenterManager::MarkLeaderboardAsLoaded(const std::string& name, ePlayerScope playerScope) {
    cGameCenterLeaderboard* leaderboard = GetGCLeaderboardWithName(name, true, playerScope);
    if (!leaderboard)
        return;
    leaderboard->LeaderboardHasRefreshed();
    if (std::ranges::count(m_LeaderboardsLoaded, leaderboard) == 0)
        m_LeaderboardsLoaded.push_back(leaderboard);
    if (const auto queued = std::ranges::find(m_LeaderboardQueue, leaderboard); queued != m_LeaderboardQueue.end())
        m_LeaderboardQueue.erase(queued);
}

// The definitions stay, so leaderboards need not be added again. Both lists can be emptied freely,
// since they only point at the definitions.
void cGameCenterManager::ResetToDefault() {
    ForgetPlayers();
    m_LeaderboardsLoaded.clear();
    m_LeaderboardQueue.clear();
}

void cGameCenterManager::onAuthenticationSuccess(const std::string& payload) {
    // A payload that AddAccount refuses counts as a failed sign-in, so listeners hear one of the
    // two outcomes.
    if (!AddAccount(payload, eAccountFormat::ID_NAME_UNDERAGE_AVATAR, true)) {
        OnAuthenticatedFailed.Raise();
        return;
    }
    NoteSignIn(m_GCFirstTimeKey);
    OnAuthenticatedSuccess.Raise();
    if (m_AutoGetScores)
        GetAllLeaderboardScores();
}

// Ids are separated by '|', so "a|b" remembers players a and b. An empty payload ends here without
// an event.
void cGameCenterManager::onGetFriendsSuccess(const std::string& payload) {
    if (payload.empty())
        return;
    for (const std::string_view id : platform::Split(payload, '|'))
        RememberPlayer(std::string(id));
    OnGetFriendsSuccess.Raise();
}

void cGameCenterManager::onGetPlayerDataSuccess(const std::string& payload) {
    const bool added = AddAccount(payload, eAccountFormat::ID_NAME_UNDERAGE_AVATAR, false);
    (added ? OnGetPlayerDataSuccess : OnGetPlayerDataFailed).Raise();
}

void cGameCenterManager::onGetScoresSuccess(const std::string& payload) {
    // Read before the status goes back to idle below, since the payload itself does not say which
    // scope it answers. Any status other than the global request is taken as friends only.
    const bool global = m_LeaderboardStatus == eLeaderboardStatus::STATE_REQUESTING_GLOBAL;
    const ePlayerScope scope = global ? ePlayerScope::COLLECTION_GLOBAL : ePlayerScope::COLLECTION_FRIENDS_ONLY;
    const std::optional<ScoreReport> report = ParseScores(payload);
    const auto* leaderboard = report ? GetGCLeaderboardWithName(report->leaderboardId, true, scope) : nullptr;
    // Reset before the checks, so a refused payload does not leave the manager busy, and listeners
    // of either event already find it idle.
    SetLeaderboardStatus(eLeaderboardStatus::STATE_IDLE);
    if (!leaderboard) {
        Log::Error("The game service's scores were refused: they are malformed or of an unknown leaderboard");
        OnGetScoreFailed.Raise();
        return;
    }

    cSocialPlayerManager& players = *cSocialPlayerManager::m_Instance;
    for (const auto& [id, userName, scores] : report->entries) {
        // Global results may name strangers, so a player is added for them. Friends' results only
        // update players already known, and an unknown id is skipped.
        const Ref<cSocialPlayer> player = global ? players.AddNativeGlobalPlayer(id, userName)
                                                 : players.GetSocialPlayerWithID(id, eSocialType::SOCIAL_NATIVE);
        if (player)
            player->SetScoreFromExternalSource(scores.m_Score, leaderboard->m_LinkToLeaderboardName, 0,
                                               scores.m_AdditionalData, scores.m_NativeRank, true, !global);
    }
    // The local player's rank is kept for global boards only; a friends' report carries one too,
    // but it is dropped.
    if (global)
        players.SetMyGlobalRank(report->myRank);
    MarkLeaderboardAsLoaded(report->leaderboardId, scope);
    OnGetScoreSuccess.Raise();
}

void cGameCenterManager::onGetScoresFailed(const std::string& payload) {
    SetLeaderboardStatus(eLeaderboardStatus::STATE_IDLE);
    // The payload serves as the leaderboard's name. Marking the board takes it out of the queue,
    // so a failed friends' board does not stay waiting there.
    MarkLeaderboardAsLoaded(payload, ePlayerScope::COLLECTION_FRIENDS_ONLY);
    OnGetScoreFailed.Raise();
}

} // namespace Vantor::VQSocial
