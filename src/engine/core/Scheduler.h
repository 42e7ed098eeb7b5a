/*
 * Declares the unit of waiting work and the service that owns and steps it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"

#include <optional>
#include <vector>

namespace engine {

// One routine or one delayed call, tied to a component and dead as soon as that component is gone.
class Task final : public Referable {
public:
    enum class Kind { ROUTINE, CALL };

    void Stop();

private:
    friend class Scheduler;

    void Step();
    void StepCall();

    Ref<Component> m_Owner;
    // The frame in which it was started; the scheduler does not step it in that one.
    std::int64_t m_StartFrame = 0;
    // Set for a routine. When empty, `m_Call`, `m_Delay` and `m_Interval` apply.
    std::optional<Routine> m_Routine;
    std::function<void()> m_Call;
    float m_Delay = 0;
    // Empty for a call that runs once.
    std::optional<float> m_Interval;
};

/// Steps the components' routines and delayed calls, in the order they were started. Reached through `Component`.
class Scheduler final : public Service {
public:
    Ref<Task> Start(Component& owner, Routine routine);
    Ref<Task> Schedule(Component& owner, float delay, std::optional<float> interval, std::function<void()> call);
    void StopAll(const Component& owner, Task::Kind kind);
    void Step();

private:
    Task& NewTask(Component& owner);

    // Held by pointer, so a `Task&` stays valid when the vector grows.
    std::vector<std::unique_ptr<Task>> m_Tasks;
};

} // namespace engine
