#pragma once

#include "engine/animation/Clip.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;

/// The states of an `Animator` and the ways between them. It holds nothing that changes, so animators share it.
/// The first state added is where an animator starts. A change of state fades as the new state's clip says.
///
///     auto graph = std::make_shared<AnimatorGraph>();
///     graph->Add("Hidden");
///     graph->Add("In", popIn).EnteredBy("TransitionIn").Then("Shown");
///     graph->Add("Shown").OnUpdate([](Animator& animator) { ... });
class AnimatorGraph {
public:
    using Callback = std::function<void(Animator&)>;

    struct State {
        struct Exit {
            std::string m_Trigger;
            std::string m_To;
        };

        /// The trigger leads here from any state, this one included.
        State& EnteredBy(std::string trigger);
        /// The trigger leads from this state to another. It is asked before any `EnteredBy`.
        State& On(std::string trigger, std::string to);
        /// The state that follows when the clip has ended.
        State& Then(std::string next);
        State& OnEnter(Callback callback);
        /// Called in every frame that the animator ends in this state.
        State& OnUpdate(Callback callback);

        std::string m_Name;
        ClipPtr m_Clip;
        std::vector<std::string> m_EnteredBy;
        std::vector<Exit> m_Exits;
        std::string m_Next;
        Callback m_OnEnter;
        Callback m_OnUpdate;
    };

    /// Adds a state. Without a clip it leaves every object as it finds it.
    State& Add(std::string name, ClipPtr clip = nullptr);
    /// Adds a state named as its clip, and entered from any state by a trigger of that name.
    State& AddTriggered(const ClipPtr& clip);

    /// The first state, or null in an empty graph.
    const State* Entry() const { return m_States.empty() ? nullptr : &m_States.front(); }
    /// The state of that name, or null.
    const State* Find(std::string_view name) const;
    /// Where the trigger leads from a state, or null if nowhere.
    const State* Follow(const State& from, std::string_view trigger) const;
    /// The graph's own copy of a trigger's name, which lasts as long as the graph; empty if no state uses it.
    std::string_view FindTrigger(std::string_view trigger) const;

private:
    std::deque<State> m_States;
};

using AnimatorGraphPtr = std::shared_ptr<const AnimatorGraph>;

} // namespace engine
