#pragma once

#include "game/progression/cSnowboardUnlockManager.h"

namespace engine {
class ScrollView;
} // namespace engine

/// Leads the player through the first claim and the first equipping of a board.
class cBoardStoreTutorial final : public engine::Component {
public:
    static constexpr int IDLE = 0;
    static constexpr int POINT_AT_CLAIM = 1;
    static constexpr int CLAIMED = 2;
    static constexpr int POINT_AT_EQUIP = 3;
    /// A tap on the page goes on from here.
    static constexpr int EXPLAIN = 4;
    static constexpr int FINISH = 5;

    void StartState(int state);
    static void MarkAsDone();

    int m_State = IDLE;
    /// By board. They move under the tutorial's row and keep their local positions.
    std::array<engine::Ref<engine::Object>, cSnowboardUnlockManager::BOARDS.size()> m_Fingers;
    engine::Ref<engine::Object> m_TextBoxOverlay;
    engine::Ref<engine::ScrollView> m_ScrollRect;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void PointAtClaim();
    void Finish();
    void ShowFinger(bool show) const;

    cSnowboardUnlockManager::eTier m_Tier = cSnowboardUnlockManager::eTier::NOT_SET;
    int m_nFingerIndex = -1;
    float m_DelayTimer = 0;
};
