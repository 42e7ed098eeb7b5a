#pragma once

#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "support/EngineTest.h"
#include "ui/cButton.h"

#include <functional>

/// A test on the whole game, with its real scenes. Set preferences first, then launch.
class GameTest : public EngineTest {
protected:
    using eButton = cButton::eButton;
    using ePage = cPage::ePage;
    using eState = cGameManager::eState;

    /// Runs until the title has settled.
    void Launch();
    /// The same for a player who is past every tutorial.
    void LaunchSeasoned();
    /// From the title until the rider has landed and rides.
    void StartRide();
    /// Crashes the rider where it is, and runs until the continue page has settled.
    void Crash();

    /// False if it has not come true within that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 20);
    /// Runs until no page is coming or going.
    void Settle();
    /// Acts as a click on the shown button of that id would, without running a frame.
    static void Press(eButton id);

    static cGameManager& Game() { return *Hub()->m_GameManager; }
    static bool IsShown(ePage page);
    static int Gems();
    static void Give(const std::string& itemId, int amount);
};
