#pragma once

#include <coroutine>
#include <exception>
#include <memory>

namespace engine {

/// What a routine can `co_await`, besides another routine. Each lasts at least until the next frame.
struct NextFrame {};
struct WaitSeconds {
    float seconds = 0;
};
struct WaitUnscaledSeconds {
    float seconds = 0;
};

/// Work that waits: a coroutine which `Component::StartRoutine` steps once a frame.
/// Write routines as member functions that take their arguments by value; a lambda's captures would not last.
class [[nodiscard]] Routine {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    struct promise_type {
        struct Nested {
            bool finished;
            bool await_ready() const noexcept { return finished; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return {}; }
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(WaitUnscaledSeconds wait);
        Nested await_transform(Routine&& routine);

        float secondsLeft = 0;
        bool unscaled = false;
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;
    };
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Counts this frame off the wait and, if that ends it, runs to the next one. False once the routine has ended.
    bool Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}

    std::coroutine_handle<promise_type> m_Handle;
};

} // namespace engine
