#include "balance/WayOut.h"

#include "balance/Processes.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cPlayerController.h"

using namespace engine;

namespace balance {
namespace {

/// Tile steps that the rider must last beyond the hazard, so that swerving into a dead end is no way out.
constexpr int CLEARANCE = 6;

int StepsDown(Point3 cell) {
    return cell.x + cell.z;
}

/// Rides straight on, and leaves each turn on the way to a copy of the game.
bool Survives(int goal, const std::function<void()>& runFrame) {
    const cGameManager& game = *Hub()->m_GameManager;
    cPlayerController& rider = *game.m_PlayerController;
    for (int triedAt = -1;; runFrame()) {
        if (rider.m_PlayerState == cPlayerController::ePlayerState::DEATH)
            return false;
        // The finish line and the premium offer both end the danger.
        if (game.m_State != cGameManager::eState::PLAYING ||
            StepsDown(Point3(rider.m_CurrentPlayerTilePosition)) >= goal)
            return true;

        const int next = StepsDown(Point3(rider.m_TargetPlayerPosition));
        if (!rider.m_bAllowDirectionChange || rider.IsCarried() || std::exchange(triedAt, next) == next)
            continue;
        const auto turn = [&] {
            rider.ProcessTap();
            runFrame();
            return Survives(goal, runFrame);
        };
        if (AskInCopy(turn))
            return true;
    }
}

} // namespace

bool HasWayOut(Point3 hazard, const std::function<void()>& runFrame) {
    return AskInCopy([&] { return Survives(StepsDown(hazard) + CLEARANCE, runFrame); });
}

} // namespace balance
