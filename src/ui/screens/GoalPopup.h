#pragma once

#include "game/progression/cSnowboardUnlockManager.h"

namespace engine {
class ClipPlayer;
class Text;
} // namespace engine

/// What the two goal pop-ups share: a board with its goal, shown for as long as the clip on their object plays.
class GoalPopup : public engine::Component {
public:
    using sTierAndBoard = cSnowboardUnlockManager::sTierAndBoard;

    engine::Ref<engine::Object> m_SnowboardContainer;
    engine::Ref<engine::Text> m_BoardUnlockDescription;

protected:
    /// Starts the default clip from its beginning.
    void Show();
    void Hide();
    /// Shows `m_TierAndBoard`, with `count` in its goal.
    void ShowBoard(int count);

    sTierAndBoard m_TierAndBoard;

private:
    void OnUpdate() override;

    engine::Ref<engine::ClipPlayer> m_Animation;
    sTierAndBoard m_InstanceTierAndBoard;
    engine::Ref<engine::Object> m_BoardInstance;
};
