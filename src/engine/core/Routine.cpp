/*
 * Drives a coroutine one `Step` at a time: first the routine it awaits, then its own wait, and
 * only then its body, up to the next wait.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

#include <utility>

namespace engine {

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    secondsLeft = wait.seconds;
    unscaled = false;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUnscaledSeconds wait) {
    secondsLeft = wait.seconds;
    unscaled = true;
    return {};
}

Routine::promise_type::Nested Routine::promise_type::await_transform(Routine&& routine) {
    // Runs the nested routine to its first wait at once. If it ends there, the outer body goes on
    // without suspending.
    if (routine.Step())
        inner = std::make_unique<Routine>(std::move(routine));
    return {inner == nullptr};
}

Routine::Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}

Routine::~Routine() {
    if (m_Handle)
        m_Handle.destroy();
}

bool Routine::Step() {
    promise_type& state = m_Handle.promise();
    if (state.inner && state.inner->Step())
        return true;
    state.inner.reset();

    // At 0.2 a frame, a wait of 0.5 goes 0.3, 0.1, -0.1 and ends on the third; the excess is not
    // carried over.
    if (state.secondsLeft > 0)
        state.secondsLeft -= state.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (state.secondsLeft > 0)
        return true;

    m_Handle.resume();
    if (state.error)
        std::rethrow_exception(state.error);
    return !m_Handle.done();
}

} // namespace engine
