/*
 * Refreshes the list in two stages. A request hides the rows and queues a refresh, then OnUpdate
 * retries until the interval has passed and no listed service is busy. RefreshLeaderboard then
 * sorts the players, and LayOutRows grows the pool, fills the rows and places them, in that order,
 * because each stage uses what the one before left behind. Login incentives go in among the rows
 * afterwards, and a timed scroll may follow. The virtual steps let a subclass replace a stage and
 * keep the queue and the pool.
 */
#include "framework/social/cLeaderboardDisplay.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/social/cAvatarDisplay.h"
#include "framework/social/cNativeSocial.h"
#include "framework/social/cSocialPlayer.h"

using namespace engine;

namespace Vantor::VQSocial {
namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// The sibling index that follows the first `count` active children.
int PlaceAfterActive(const Object& parent, int count) {
    // With children active, hidden, active and a count of 2, the hidden one is stepped over and
    // the result is 3. With too few active children it is the child count, and a count of 0 gives
    // 0.
    int place = 0;
    for (; place < parent.ChildCount() && count > 0; ++place)
        count -= parent.Child(place).IsActiveSelf() ? 1 : 0;
    return place;
}

} // namespace

void cLeaderboardDisplay::OnCreate() {
    if (m_SocialTypes.empty())
        Log::Warning("Leaderboard {} must have a list of social types to use", GetObject().Name());
    GrowPool(m_InitialPoolSize);
}

void cLeaderboardDisplay::OnEnable() {
    m_RefreshCount = 0;
    if (!m_ScrollRect)
        m_ScrollRect = GetObject().GetInChildren<ScrollView>();
    HideRows();
    Show(m_RefreshingDisplay, true);
    HideIncentives();
    // Raised before the request below, so a listener can still change settings such as the history
    // index for this refresh.
    m_BeforeEnable.Raise();
    if (m_RefreshOnEnable)
        RequestRefresh(true);
}

void cLeaderboardDisplay::OnUpdate() {
    // The refresh goes first, so a scroll that it starts already moves in this frame.
    if (m_RefreshQueued)
        RetryRefresh();
    if (m_IsScrolling && m_ScrollToMyPosition)
        Scroll();
}

void cLeaderboardDisplay::OnDisable() {
    m_RefreshQueued = false;
    m_RefreshCount = 0;
}

void cLeaderboardDisplay::RequestRefresh(bool force) {
    QueueRefresh(force);
    HideIncentives();
    if (!m_UpdateFromDatabaseOnRefresh)
        return;
    // An unknown leaderboard name only skips the request for scores; the queued refresh still
    // shows the players already held.
    if (auto* leaderboard = cNativeSocial::g_Agent->GetLeaderboardWithName(
            m_LeaderboardName, false, NativeSocialAgent::ePlayerScope::COLLECTION_GLOBAL))
        cNativeSocial::g_Agent->GetLeaderboardScores(leaderboard);
}

void cLeaderboardDisplay::QueueRefresh(bool force) {
    HideRows();
    Show(m_RefreshingDisplay, true);
    // A full timer lets the next RetryRefresh pass its time check at once. Unforced, the timer
    // goes on from where it stood, so the wait is at most one interval.
    if (force)
        m_InitalRefreshRequestTimer = m_TimeBetweenInitialRefreshRequests;
    m_RefreshQueued = true;
}

void cLeaderboardDisplay::RetryRefresh() {
    m_InitalRefreshRequestTimer += Time::Delta();
    if (m_InitalRefreshRequestTimer < m_TimeBetweenInitialRefreshRequests)
        return;
    // Reset before the services are checked, so a busy service costs another whole interval, 1.5
    // seconds by default, and is not asked again every frame.
    m_InitalRefreshRequestTimer = 0;
    if (std::ranges::any_of(m_SocialTypes, cSocialPlayerManager::WaitingForServiceRefresh))
        return;
    Show(m_RefreshingDisplay, false);
    RefreshLeaderboard();
    m_RefreshQueued = false;
}

void cLeaderboardDisplay::RefreshLeaderboard() {
    constexpr auto ME_FIRST = cSocialPlayerManager::eEqualResult::ME_FIRST;
    const Ref<cSocialPlayerManager> players = cSocialPlayerManager::m_Instance;
    if (!players) {
        HideRows();
        return;
    }
    // Sorting comes before the layout because the rows fetch their players by index. Only the
    // weekly order depends on the history index.
    if (m_DisplayType == eLeaderboardDisplayType::WEEKLY_SCORES)
        players->SortListByScore(m_LeaderboardName, m_HistoryIndex, ME_FIRST);
    else
        players->SortListByAllTimeHighScore(m_LeaderboardName, ME_FIRST);

    const int count = players->GetNumberOfSocialPlayersForSocialService(m_SocialTypes);
    LayOutRows(count);
    ShowIncentive(eSocialType::SOCIAL_FACEBOOK);
    ShowIncentive(eSocialType::SOCIAL_NATIVE);
    CountRefresh();
    if (m_ScrollToMyPosition)
        ScrollToMyPosition(count);
}

void cLeaderboardDisplay::CountRefresh() {
    // The count goes back to 0 on enabling and disabling, so the event comes once per activation,
    // however many refreshes follow.
    if (++m_RefreshCount == 1)
        m_AfterRefresh.Raise();
}

void cLeaderboardDisplay::LayOutRows(int count) {
    GrowPool(count);
    // Clears rows left from a longer list: going from 8 players to 5, rows 5 to 7 would otherwise
    // stay visible.
    HideRows();
    PopulateLeaderboard(count);
    PositionLeaderboardItems();
}

void cLeaderboardDisplay::GrowPool(int size) {
    // A size at or below the present pool does nothing, so rows are never removed here.
    while (std::ssize(m_LeaderboardItems) < size) {
        if (!m_ItemTemplate) {
            Log::Error("Item Template is null. You must have an avatar item template");
            return;
        }
        Object& object = m_ItemTemplate.Instantiate(GetItemParent());
        object.SetName(fmt::format("leaderboard_item_{}", m_LeaderboardItems.size()));
        object.SetLocalScale(Vec3(1));
        object.SetLocalPosition(Vec3(0));
        const Ref<cAvatarDisplay> row = object.Get<cAvatarDisplay>();
        // Must leave the loop: the pool has not grown, so carrying on would instantiate objects
        // without end.
        if (!row)
            return;
        row->SetVisible(false);
        m_LeaderboardItems.push_back(row);
    }
}

void cLeaderboardDisplay::HideRows() const {
    for (const Ref<cAvatarDisplay>& row : m_LeaderboardItems) {
        row->ResetToDefault();
        row->SetVisible(false);
    }
}

void cLeaderboardDisplay::PopulateLeaderboard(int numDisplayItemsNeeded) {
    const cSocialPlayerManager& players = *cSocialPlayerManager::m_Instance;
    // The pool can be shorter than asked for when GrowPool stopped early, so the smaller number
    // keeps the indexing in range.
    m_NumActiveItems = std::min(numDisplayItemsNeeded, static_cast<int>(m_LeaderboardItems.size()));
    for (int index = 0; index < m_NumActiveItems; ++index) {
        const Ref<cSocialPlayer> player = players.GetPlayerAtIndexForSocialService(index, m_SocialTypes);
        // Picks the first listed service, other than SOCIAL_SELF, that the player is connected to.
        // With SOCIAL_SELF, SOCIAL_FACEBOOK and SOCIAL_NATIVE listed, a player on the native
        // service alone gets SOCIAL_NATIVE, and one on neither falls back to the first entry,
        // SOCIAL_SELF.
        const auto service = std::ranges::find_if(m_SocialTypes, [&player](eSocialType type) {
            return type != eSocialType::SOCIAL_SELF && player->IsConnectedToSocialService(type);
        });
        cAvatarDisplay& row = *m_LeaderboardItems[index];
        row.SetVisible(true);
        row.ChangeSocialPlayer(player, service != m_SocialTypes.end() ? *service : m_SocialTypes.at(0), index + 1,
                               static_cast<int>(m_DisplayType), m_LeaderboardName, m_HistoryIndex);
        // Kept for ScrollToMyPosition, which runs after the layout.
        if (player == players.m_Me)
            m_MyPosition = index;
    }
}

void cLeaderboardDisplay::PositionLeaderboardItems() {
    if (m_UseAutoLayout)
        return;
    const Object& parent = GetItemParent();
    const Ref<RectTransform> rect = parent.Get<RectTransform>();
    if (!rect) {
        Log::Error("Can not find Rect Transform on {}", parent.Name());
        return;
    }

    const auto rows = static_cast<float>(m_NumActiveItems);
    Vec3 place(0);
    if (IsVertical()) {
        // Five rows of height 100 with a first position of 10 need 520. Only filled rows count
        // here, while the loop below places every child, hidden ones included.
        rect->SetSizeDelta({rect->SizeDelta().x, m_ItemHeight * rows + 2 * m_FirstItemPos});
        // Anchors that meet in height shift the start by half a row, to -50 with the defaults;
        // anchors stretched over the full height leave it at 0. Each further child then sits 100
        // lower.
        place.y = m_FirstItemPos - (1 - std::abs(rect->AnchorMax().y - rect->AnchorMin().y)) * m_ItemHeight / 2;
    } else {
        rect->SetSizeDelta({m_ItemWidth * rows + m_FirstItemPos, rect->SizeDelta().y});
    }
    for (Object* child : parent.Children()) {
        child->SetLocalPosition(place);
        child->SetLocalScale(Vec3(1));
        place += IsVertical() ? -UP * m_ItemHeight : RIGHT * m_ItemWidth;
    }
}

int cLeaderboardDisplay::GetNumberOfActiveChildren() const {
    return static_cast<int>(std::ranges::count_if(GetItemParent().Children(), &Object::IsActiveSelf));
}

void cLeaderboardDisplay::HideIncentives() const {
    Show(m_FacebookLoginIncentiveDisplay, false);
    Show(m_GameCenterLoginIncentiveDisplay, false);
}

void cLeaderboardDisplay::ShowIncentive(eSocialType service) const {
    const bool native = service == eSocialType::SOCIAL_NATIVE;
    const Ref<Object>& incentive = native ? m_GameCenterLoginIncentiveDisplay : m_FacebookLoginIncentiveDisplay;
    // Leaves the incentive as it is and does not hide it; that is the work of HideIncentives. The
    // manager must exist, which RefreshLeaderboard checks first.
    if (!incentive || cSocialPlayerManager::m_Instance->IsConnectedToSocialService(service))
        return;
    incentive->SetActive(true);
    incentive->SetSiblingIndex(PlaceAfterActive(GetItemParent(), native ? m_GameCenterLoginIncentivePosition
                                                                        : m_FacebookLoginIncentivePosition));
}

void cLeaderboardDisplay::ScrollToPosition(int numDisplayItemsNeeded, int leaderboardItemPosition) {
    m_IsScrolling = true;
    m_ScrollTimer = 0;
    // Tested first, so the last row scrolls right to the end: row 9 of 10 gives 1, while row 3
    // gives 0.3. The next test keeps a count of 0 away from the division.
    if (leaderboardItemPosition == numDisplayItemsNeeded - 1)
        m_NormalisedScrollPos = 1;
    else if (numDisplayItemsNeeded <= 0 || leaderboardItemPosition <= 0)
        m_NormalisedScrollPos = 0;
    else
        m_NormalisedScrollPos = static_cast<float>(leaderboardItemPosition) / static_cast<float>(numDisplayItemsNeeded);
}

void cLeaderboardDisplay::Scroll() {
    // Capped at the scroll time, so a long frame cannot overshoot and the last step is taken with
    // the timer exactly full.
    m_ScrollTimer = std::min(m_ScrollTimer + Time::Delta(), m_ScrollTime);
    m_IsScrolling = m_ScrollTimer < m_ScrollTime;
    const float position = m_NormalisedScrollPos * Progress(m_ScrollTimer, m_ScrollTime);
    // A vertical list counts from the bottom.
    if (m_ScrollRect && IsVertical())
        m_ScrollRect->SetVerticalPosition(1 - position);
    else if (m_ScrollRect)
        m_ScrollRect->SetHorizontalPosition(position);
}

} // namespace Vantor::VQSocial
