#pragma once

#include "ui/screens/GoalPopup.h"

#include <map>

/// Tells the rider at the start of a run what to aim for: a locked board, or else the next tier.
class cGoalCalloutPopup final : public GoalPopup {
public:
    void Setup();
    /// The first board of all; then boards earned by riding; then the high-score board; then any.
    void ChooseRandomBoardBasedOnPriority();

    /// The next tier's goal.
    engine::Ref<engine::Text> m_CharacterUnlockDescirption;

private:
    void OnCreate() override;
    void ShowBoardGoal();
    void ShowTierGoal();

    /// Poor goals for a run: true where riding does not bring the board nearer, false for the one to fall back on.
    static const std::map<sTierAndBoard, bool> m_LowPriorityUnlocks;

    /// A board stays the goal until it is earned.
    bool m_bBoardSelected = false;
    std::vector<sTierAndBoard> m_RandomLockedBoards;
};
