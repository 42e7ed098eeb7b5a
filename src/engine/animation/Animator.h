#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipRunner.h"

#include <string_view>
#include <vector>

namespace engine {

/// A state machine whose states are clips. In each frame it takes the pending triggers, oldest first, moves the clip
/// on, follows `Then` if the clip has ended, and only then calls `OnUpdate` of the state it is in.
/// Disabled, it keeps its state; when its object turns inactive, it forgets its state and its triggers.
/// Naming a state or a trigger that the graph does not have is a fault.
class Animator final : public ClipRunner {
public:
    /// Starts over, in the graph's first state.
    void SetGraph(AnimatorGraphPtr graph);

    /// The trigger stays pending until a state that it leads from comes round. It can be set while disabled.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    /// Cuts to the beginning of a state at once, and drops the pending triggers.
    void Play(std::string_view state);

    /// Empty until the first frame.
    std::string_view StateName() const { return m_State ? std::string_view(m_State->m_Name) : std::string_view(); }

private:
    void OnAnimate() override;
    void OnDisable() override;

    void Forget();
    void TakeTriggers();
    void Enter(std::string_view name);
    void Enter(const AnimatorGraph::State& state);

    AnimatorGraphPtr m_Graph;
    const AnimatorGraph::State* m_State = nullptr;
    /// Views of the graph's own texts.
    std::vector<std::string_view> m_Triggers;
};

} // namespace engine
