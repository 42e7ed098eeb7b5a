/*
 * Drives a small page graph through triggers and direct plays, and checks which state the animator
 * ends in. A tick is a quarter of a second and the slide lasts half a second, so a few ticks carry
 * the page from one resting state to the next. The resting states On and Off record their names
 * and switch the animator off, so the tests enable it again before they go on.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Object.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A page's graph: each resting state reports in, and switches the animator off.
class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        const ClipPtr slide = Clip("slide").Key(".position", 0, 0).Key(".position", 0.5f, 1).Share();
        const auto report = [this](Animator& animator) {
            m_Reports.emplace_back(animator.StateName());
            animator.SetEnabled(false);
        };
        auto graph = std::make_shared<AnimatorGraph>();
        graph->Add("Hidden");
        graph->Add("In", slide).EnteredBy("Show").Then("On");
        graph->Add("On").OnUpdate(report).On("Nudge", "Nudged");
        graph->Add("Nudged");
        graph->Add("Out", slide).EnteredBy("Hide").Then("Off");
        graph->Add("Off").OnUpdate(report);
        m_Animator.SetGraph(graph);
    }

    void Tick(int count = 1) { RunFrames(count, 0.25f); }

    Object& m_Page = Object::Create("page");
    Animator& m_Animator = m_Page.Add<Animator>();
    std::vector<std::string> m_Reports;
};

// Were the callback of On to run first, it would report a second time and switch the animator off
// before Hide was taken.
TEST_F(AnimatorTest, APendingTriggerIsTakenBeforeTheOldStatesCallbackRuns) {
    m_Animator.SetTrigger("Show");
    Tick(4);
    EXPECT_EQ(m_Page.LocalPosition(), Vec3(1));
    m_Animator.SetEnabled(true);
    m_Animator.SetTrigger("Hide");
    Tick(4);
    EXPECT_EQ(m_Reports, (std::vector<std::string>{"On", "Off"}));
}

// The second tick ends in On, which shows that the overridden Hide is not kept for later; it would
// have led to Out.
TEST_F(AnimatorTest, OfTriggersSetInOneFrameTheLastWins) {
    for (const char* trigger : {"Show", "Hide", "Show"})
        m_Animator.SetTrigger(trigger);
    Tick();
    EXPECT_EQ(m_Animator.StateName(), "In");
    Tick();
    EXPECT_EQ(m_Animator.StateName(), "On");
}

// Nothing leads from Hidden by Nudge, so it stays pending while Show is taken, and is used once On
// is reached.
TEST_F(AnimatorTest, ATriggerWaitsForAStateThatItLeadsFrom) {
    m_Animator.SetTrigger("Nudge");
    m_Animator.SetTrigger("Show");
    Tick(2);
    EXPECT_EQ(m_Animator.StateName(), "On");
    // The report of On may have switched the animator off, and the pending Nudge has to outlast
    // that.
    m_Animator.SetEnabled(true);
    Tick();
    EXPECT_EQ(m_Animator.StateName(), "Nudged");
}

// Reactivation returns to the first state, Hidden. A Hide that survived it, or survived Play,
// would lead to Out instead.
TEST_F(AnimatorTest, DeactivatingOrPlayingAStateDropsWhatWasPending) {
    m_Animator.SetTrigger("Show");
    Tick();
    m_Animator.SetTrigger("Hide");
    m_Page.SetActive(false);
    m_Page.SetActive(true);
    Tick();
    EXPECT_EQ(m_Animator.StateName(), "Hidden");

    m_Animator.SetTrigger("Hide");
    m_Animator.Play("Nudged");
    Tick();
    EXPECT_EQ(m_Animator.StateName(), "Nudged");
}

TEST_F(AnimatorTest, AnUnknownNameIsAFault) {
    m_Animator.SetTrigger("Shew");
    m_Animator.Play("Away");
    EXPECT_EQ(TakeFaults().size(), 2u);
}

} // namespace
