#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Text;
}

/// Shows the player's best score on a leaderboard. Those scores live in memory, so this is the best since launch.
class cDisplayHighScore final : public engine::Component {
public:
    /// The text on the same object when not set.
    engine::Ref<engine::Text> m_Text;
    std::string m_LeaderboardName = "Main";

private:
    void OnEnable() override;
};
