/*
 * Runs a state machine on top of the clip running that the base class provides. `SetTrigger` only
 * notes a request; `OnAnimate` takes it in the next frame, and every change of state ends in the
 * second `Enter`, which swaps the state, starts or halts the clip and then calls back. `m_State`
 * points into the graph and `m_Triggers` views its texts, so both are cleared before `m_Graph` is
 * replaced.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <utility>

namespace engine {

void Animator::SetGraph(AnimatorGraphPtr graph) {
    Forget();
    m_Graph = std::move(graph);
}

void Animator::SetTrigger(std::string_view trigger) {
    // The graph's own text is stored, because the caller's may be gone by the time a frame takes
    // the trigger.
    const std::string_view known = m_Graph ? m_Graph->FindTrigger(trigger) : std::string_view();
    if (known.empty())
        return Log::Fault("The animator of \"{}\" has no trigger \"{}\"", GetObject().Name(), trigger);
    // A trigger is pending once at most, and setting it again moves it to the back: with A and B
    // pending, setting A leaves B, A.
    ResetTrigger(known);
    m_Triggers.push_back(known);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(m_Triggers, trigger);
}

void Animator::Play(std::string_view state) {
    m_Triggers.clear();
    SkipNextFade();
    Enter(state);
}

void Animator::OnAnimate() {
    // Held here, because a callback may hand the animator another graph.
    const AnimatorGraphPtr graph = m_Graph;
    if (!graph || !graph->Entry())
        return;
    if (!m_State)
        Enter(*graph->Entry());
    TakeTriggers();
    Advance();
    // A state without a clip has nothing running, so its `Then` is followed in the same frame that
    // enters it.
    if (m_State && !RunningClip() && !m_State->m_Next.empty())
        Enter(m_State->m_Next);
    if (m_State && m_State->m_OnUpdate && IsRunning())
        m_State->m_OnUpdate(*this);
}

void Animator::OnDisable() {
    // Still enabled here means that the object turned inactive, not that this component was
    // switched off.
    if (IsEnabled())
        Forget();
}

void Animator::Forget() {
    Halt();
    SkipNextFade();
    m_State = nullptr;
    m_Triggers.clear();
}

void Animator::TakeTriggers() {
    // Counted beforehand, so that a state which triggers itself on entering cannot hold the frame up.
    std::size_t index = 0;
    // Triggers that lead nowhere are stepped over and stay pending. `m_State` and the size are
    // checked each time round, because an `OnEnter` callback may set another graph or call `Play`,
    // and both empty the list.
    for (std::size_t left = m_Triggers.size(); left > 0 && m_State && index < m_Triggers.size(); --left) {
        if (const AnimatorGraph::State* next = m_Graph->Follow(*m_State, m_Triggers[index])) {
            m_Triggers.erase(m_Triggers.begin() + static_cast<std::ptrdiff_t>(index));
            Enter(*next);
        } else {
            ++index;
        }
    }
}

void Animator::Enter(std::string_view name) {
    if (const AnimatorGraph::State* state = m_Graph ? m_Graph->Find(name) : nullptr)
        Enter(*state);
    else
        Log::Fault("The animator of \"{}\" has no state \"{}\"", GetObject().Name(), name);
}

void Animator::Enter(const AnimatorGraph::State& state) {
    // Set before the callback runs, so that a callback which changes the state has the last word.
    m_State = &state;
    if (state.m_Clip)
        Begin(state.m_Clip);
    else
        Halt();
    if (state.m_OnEnter)
        state.m_OnEnter(*this);
}

} // namespace engine
