/*
 * Stores states and the names that link them, and answers an animator's questions by searching in
 * the order of adding. Links are kept as text and looked up when they are followed, so a state may
 * name one that is added later.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>
#include <utility>

namespace engine {

using State = AnimatorGraph::State;

State& State::EnteredBy(std::string trigger) {
    m_EnteredBy.push_back(std::move(trigger));
    return *this;
}

State& State::On(std::string trigger, std::string to) {
    m_Exits.push_back({std::move(trigger), std::move(to)});
    return *this;
}

State& State::Then(std::string next) {
    m_Next = std::move(next);
    return *this;
}

State& State::OnEnter(Callback callback) {
    m_OnEnter = std::move(callback);
    return *this;
}

State& State::OnUpdate(Callback callback) {
    m_OnUpdate = std::move(callback);
    return *this;
}

State& AnimatorGraph::Add(std::string name, ClipPtr clip) {
    // A deque does not move its elements when it grows at the end, so references returned earlier,
    // and the pointers animators keep, stay good.
    State& state = m_States.emplace_back();
    state.m_Name = std::move(name);
    state.m_Clip = std::move(clip);
    return state;
}

State& AnimatorGraph::AddTriggered(const ClipPtr& clip) {
    // The clip must not be null, since its name is read.
    return Add(clip->Name(), clip).EnteredBy(clip->Name());
}

const State* AnimatorGraph::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_States, name, &State::m_Name);
    return found == m_States.end() ? nullptr : &*found;
}

const State* AnimatorGraph::Follow(const State& from, std::string_view trigger) const {
    // An exit of the state's own settles the matter: if its target does not exist the answer is
    // null, and no `EnteredBy` is tried.
    if (const auto exit = std::ranges::find(from.m_Exits, trigger, &State::Exit::m_Trigger); exit != from.m_Exits.end())
        return Find(exit->m_To);
    // Where several states are entered by one trigger, the one added first wins.
    for (const State& state : m_States) {
        if (std::ranges::find(state.m_EnteredBy, trigger) != state.m_EnteredBy.end())
            return &state;
    }
    return nullptr;
}

std::string_view AnimatorGraph::FindTrigger(std::string_view trigger) const {
    // The result views a string inside the state's vectors. Adding triggers to that state could
    // move it, so a graph has to be complete before an animator uses it.
    for (const State& state : m_States) {
        if (const auto name = std::ranges::find(state.m_EnteredBy, trigger); name != state.m_EnteredBy.end())
            return *name;
        if (const auto exit = std::ranges::find(state.m_Exits, trigger, &State::Exit::m_Trigger);
            exit != state.m_Exits.end())
            return exit->m_Trigger;
    }
    return {};
}

} // namespace engine
