/*
 * Records the frame number at each step of a routine or delayed call and compares the list with
 * frames worked out by hand. Routines are started on m_Owner, whose stopping, hiding or
 * destruction is what should end them.
 */
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class Routines : public EngineTest {
protected:
    static constexpr float QUARTER = 0.25f;

    void Mark() { m_Frames.push_back(Time::Frame()); }

    Routine Wait() {
        Mark();
        co_await NextFrame{};
        Mark();
        co_await WaitUnscaledSeconds{0.5f};
        Mark();
        co_await WaitSeconds{0.5f};
        Mark();
    }

    Routine WaitTwice() {
        // At half scale a 0.25 s frame is 0.125 s of game time. The first Wait marks 0, 1, then 3
        // after two unscaled frames, then 7 after four scaled ones; the second starts within frame
        // 7.
        co_await Wait();
        co_await Wait();
    }

    Routine StopItself() {
        for (;;) {
            co_await NextFrame{};
            // Stopping the running task does not cut it off here: Mark still runs, and the loop
            // ends at the next co_await.
            Component::Stop(m_Task);
            Mark();
        }
    }

    static Routine Throw() {
        co_await NextFrame{};
        throw std::runtime_error("broken");
    }

    Component& m_Owner = Object::Create("Owner").Add<Component>();
    Ref<Task> m_Task;
    std::vector<std::int64_t> m_Frames;
};

TEST_F(Routines, WaitOnTheirOwnKindOfTime) {
    Time::SetScale(0.5f);
    m_Task = m_Owner.StartRoutine(WaitTwice());
    RunFrames(20, QUARTER);
    EXPECT_THAT(m_Frames, ElementsAre(0, 1, 3, 7, 7, 8, 10, 14));
    EXPECT_FALSE(m_Task);
}

TEST_F(Routines, EndWhenStoppedHiddenOrBroken) {
    m_Task = m_Owner.StartRoutine(StopItself());
    m_Owner.StartRoutine(Throw());
    RunFrames(3);
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("broken")));

    m_Owner.StartRoutine(Wait());
    m_Owner.GetObject().SetActive(false);
    m_Owner.GetObject().SetActive(true);
    RunSeconds(2);
    EXPECT_THAT(m_Frames, ElementsAre(1, 3));
}

TEST_F(Routines, DelayedCallsOutlastHidingButNotTheirOwner) {
    m_Owner.CallAfter(QUARTER, [this] { Mark(); });
    // First due at 0.75 s, frame 3, then every 0.5 s: frame 5, with 7 prevented by Destroy.
    m_Owner.CallEvery(3 * QUARTER, 2 * QUARTER, [this] { Mark(); });
    m_Owner.GetObject().SetActive(false);
    RunFrames(6, QUARTER);
    m_Owner.Destroy();
    RunFrames(6, QUARTER);
    EXPECT_THAT(m_Frames, ElementsAre(1, 3, 5));
}

} // namespace
