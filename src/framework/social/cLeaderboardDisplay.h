#pragma once

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "framework/social/eSocialType.h"

namespace engine {
class ScrollView;
}

namespace Vantor::VQSocial {

class cAvatarDisplay;

/// Fills a scrolling list with a row for each social player, best first, and scrolls to the local player's.
/// A refresh waits until the listed services are no longer busy. Rows come from a pool that only grows.
class cLeaderboardDisplay : public engine::Component {
public:
    enum class eLeaderboardScrollType { SCROLL_VERTICAL, SCROLL_HORIZONTAL };
    enum class eLeaderboardDisplayType { ALL_TIME_HIGHSCORES, WEEKLY_SCORES };

    /// Forced, it refreshes on the next frame if it can; otherwise at the next retry.
    virtual void RequestRefresh(bool force);
    virtual void RefreshLeaderboard();
    virtual void PopulateLeaderboard(int numDisplayItemsNeeded);
    virtual void PositionLeaderboardItems();
    virtual void ScrollToPosition(int numDisplayItemsNeeded, int leaderboardItemPosition);

    void ScrollToMyPosition(int numDisplayItemsNeeded) { ScrollToPosition(numDisplayItemsNeeded, m_MyPosition); }
    const std::vector<eSocialType>& GetSocialTypes() const { return m_SocialTypes; }
    void SetHistoryIndex(int historyIndex) { m_HistoryIndex = historyIndex; }
    bool IsScrollBox() const { return true; }
    int GetNumberOfActiveChildren() const;
    engine::Object& GetItemParent() const { return m_AddItemsToObject ? *m_AddItemsToObject : GetObject(); }

    // Set in the scene

    eLeaderboardScrollType m_ScrollType = eLeaderboardScrollType::SCROLL_VERTICAL;
    bool m_RefreshOnEnable = true;
    /// Ask the game services for fresh scores at each request.
    bool m_UpdateFromDatabaseOnRefresh = true;
    /// The rows' parent; this object when not set.
    engine::Ref<engine::Object> m_AddItemsToObject;
    /// Looked for on this object and below when not set.
    engine::Ref<engine::ScrollView> m_ScrollRect;
    /// A row, with a `cAvatarDisplay` on its root.
    engine::Template m_ItemTemplate;
    /// Something else places the rows.
    bool m_UseAutoLayout = false;
    float m_ItemHeight = 100;
    float m_ItemWidth = 100;
    float m_FirstItemPos = 0;
    int m_InitialPoolSize = 20;
    eLeaderboardDisplayType m_DisplayType = eLeaderboardDisplayType::ALL_TIME_HIGHSCORES;
    std::string m_LeaderboardName = "Main";
    int m_HistoryIndex = 0;
    /// The services whose players are listed.
    std::vector<eSocialType> m_SocialTypes;
    bool m_ScrollToMyPosition = true;
    float m_ScrollTime = 1;
    /// Shown while a refresh waits.
    engine::Ref<engine::Object> m_RefreshingDisplay;
    float m_TimeBetweenInitialRefreshRequests = 1.5f;
    /// Children of the rows' parent, shown after so many rows to a player who is not on that service.
    engine::Ref<engine::Object> m_FacebookLoginIncentiveDisplay;
    int m_FacebookLoginIncentivePosition = 1;
    engine::Ref<engine::Object> m_GameCenterLoginIncentiveDisplay;
    int m_GameCenterLoginIncentivePosition = 1;
    /// Raised on becoming active, and after the first refresh since.
    engine::Event<> m_BeforeEnable, m_AfterRefresh;

protected:
    /// Hides the rows and starts the wait for a refresh.
    void QueueRefresh(bool force);
    void HideRows() const;
    /// Grows the pool, then fills and places that many rows.
    void LayOutRows(int count);
    void ShowIncentive(eSocialType service) const;
    void CountRefresh();

    std::vector<engine::Ref<cAvatarDisplay>> m_LeaderboardItems;
    int m_NumActiveItems = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// Stops at the first row that cannot be made.
    void GrowPool(int size);
    void HideIncentives() const;
    void RetryRefresh();
    void Scroll();
    bool IsVertical() const { return m_ScrollType == eLeaderboardScrollType::SCROLL_VERTICAL; }

    int m_MyPosition = 0;
    float m_ScrollTimer = 0;
    bool m_IsScrolling = false;
    /// 0 at the first row, 1 at the last.
    float m_NormalisedScrollPos = 0;
    bool m_RefreshQueued = false;
    float m_InitalRefreshRequestTimer = 0;
    int m_RefreshCount = 0;
};

} // namespace Vantor::VQSocial
