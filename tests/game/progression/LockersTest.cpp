#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cLocker.h"
#include "game/progression/cLockerManager.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "support/ScriptTest.h"
#include "ui/cUIManager.h"

using namespace engine;

namespace {

using eStats = cSaveDataComponent_Stats::eStats;

/// A player past the first game, which is always won, who can see what the dark televisions hold.
class Lockers : public ScriptTest {
protected:
    Lockers() {
        SkipTutorials();
        Play("until buttons TITLE_SCREEN_PLAY");
        SetSaved(eStats::LOCKER_GAMES_PLAYED, 1);
    }

    static cLockerManager& Game() { return *Hub()->m_LockerManager; }

    static void SetSaved(eStats stat, float value) {
        Hub()->m_SaveDataStats()->SetTempStat(stat, value, true);
        Hub()->m_SaveDataStats()->SetTempStat(stat, 0, false);
    }

    static int Losses() {
        return Hub()->m_SaveDataStats()->GetStatAsInt(eStats::LOCKER_GAMES_SINCE_WIN,
                                                      cSaveDataComponent_Stats::eStatType::SAVE_STAT);
    }

    /// Sorts the televisions into the two characters' threes.
    void Open() {
        Play("until buttons TITLE_SCREEN_PLAY\n give currency_tapes 3");
        Hub()->m_UIManager->HidePage(cPage::ePage::TITLE_SCREEN);
        Hub()->m_GameManager->StartState(cGameManager::eState::LOCKER_SCREEN_DISPLAY_TITLE_SCREEN);
        Play("wait 5");
        ASSERT_TRUE(Game().PlayerCanTouch());
        m_One.clear();
        m_Other.clear();
        for (const auto& locker : Game().m_Lockers)
            (locker->GetContent() == Game().m_Lockers[0]->GetContent() ? m_One : m_Other).push_back(locker);
        ASSERT_EQ(m_One.size(), m_Other.size());
    }

    void Tap(std::initializer_list<Ref<cLocker>> lockers, float wait = 1) {
        for (const auto& locker : lockers) {
            const Vec3 point = Hub()->m_UIManager->m_UICamera->WorldToViewport(locker->GetObject().Position());
            Play(fmt::format("tap {} {}\n wait {}", point.x, 1 - point.y, wait));
        }
    }

    void Lose() {
        Open();
        Tap({m_One[0], m_Other[0], m_One[1]});
        Play("until buttons LOCKER_WATCH_AD\n expect tapes == 0");
    }

    void WatchVideo() {
        Play("press LOCKER_WATCH_AD\n until overlay advert\n until overlay none\n until tapes 1\n wait 1");
    }

    std::vector<Ref<cLocker>> m_One, m_Other;
};

TEST_F(Lockers, ATapeIsSpentOnlyOnADarkTelevisionWhileNoOtherIsFlying) {
    Open();
    Tap({m_One[0]}, 0.1f);
    Tap({m_One[1], m_One[0]});
    Play("tap 0.5 0.02\n wait 1\n expect tapes == 2");
    EXPECT_EQ(Game().GetOpenLockerCount(), 1);
}

TEST_F(Lockers, TheGameAfterThreePlainLossesCannotBeLost) {
    for (const int losses : {2, 4, 6}) {
        Lose();
        EXPECT_EQ(Losses(), losses);
        Play("press LOCKER_SCREEN_LEAVE");
    }
    Open();
    Tap({m_One[0], m_Other[0], m_One[1]});
    Play("expect owned == 2");
    EXPECT_EQ(Losses(), 0);
}

TEST_F(Lockers, TheFirstVideoEverWinsWhicheverTelevisionIsChosen) {
    Lose();
    const std::string leader = m_One[0]->GetContent()->m_StoreItemID;
    WatchVideo();
    Tap({m_Other[1]});
    Play("until pages SHARE_CHARACTER_UNLOCK\n expect tapes == 0\n expect character == " + leader);
}

TEST_F(Lockers, TheTapeThatAVideoWinsPopsUpAndShrinksIntoItsSlot) {
    Lose();
    Play("press LOCKER_WATCH_AD\n until overlay advert\n until overlay none");
    const Ref<Object> tape = Object::Find("WonTape");
    const Object& slot = *Game().m_CollectedTapes.at(0);
    const auto gap = [&] { return glm::distance(Vec2(tape->Position()), Vec2(slot.Position())); };
    ASSERT_TRUE(tape->IsActive());
    const float start = gap();
    float last = start;
    for (int step = 0; step < 100 && tape->IsActive(); ++step) {
        last = gap();
        Play("wait 0.05");
    }
    EXPECT_FALSE(tape->IsActive());
    EXPECT_LT(last, start / 10);
    EXPECT_TRUE(slot.IsActiveSelf());
    Play("expect tapes == 1");
}

TEST_F(Lockers, ALaterVideoCanLoseAgainAndIsOfferedOnlyOnce) {
    SetSaved(eStats::VIDEO_LOCKER, 1);
    Lose();
    Play("press LOCKER_WATCH_AD\n until buttons OVERLAY_CLOSE\n press OVERLAY_CLOSE\n until buttons LOCKER_WATCH_AD");
    Play("wait 1\n expect tapes == 0");
    WatchVideo();
    Tap({m_Other[1]});
    Play("until buttons LOCKER_SCREEN_LEAVE\n expect buttons lacks LOCKER_WATCH_AD\n expect owned == 1");
    EXPECT_EQ(Losses(), 3);
    Play("back\n until state TITLE_SCREEN_MENU");
}

TEST_F(Lockers, ADuplicateStaysOnThePageAndEndsTheRunOfLosses) {
    SetSaved(eStats::LOCKER_GAMES_SINCE_WIN, 2);
    Open();
    Play("give " + m_One[0]->GetContent()->m_StoreItemID + " 1");
    Tap({m_One[0], m_One[1], m_One[2]});
    Play("until buttons LOCKER_SCREEN_LEAVE\n expect pages lacks SHARE_CHARACTER_UNLOCK\n expect owned == 2");
    EXPECT_EQ(Losses(), 0);
}

} // namespace
