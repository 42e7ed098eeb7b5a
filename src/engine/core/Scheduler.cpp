/*
 * Keeps tasks in starting order and steps them once a frame. A task counts as dead when its owner
 * reads as empty; it is skipped from then on and erased at the end of `Scheduler::Step`.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void Task::Stop() {
    // Only marks the task. It stays in memory until the scheduler erases it, so a call may stop
    // its own task while it runs.
    m_Owner = nullptr;
    Expire();
}

void Task::Step() {
    // Taken now, because `Stop` clears `m_Owner` before the fault is reported.
    const Component& owner = *m_Owner;
    try {
        if (!m_Routine)
            StepCall();
        else if (!m_Routine->Step())
            Stop();
    } catch (const std::exception& error) {
        Stop();
        World::ReportFault(owner, error);
    }
}

void Task::StepCall() {
    m_Delay -= Time::Delta();
    if (m_Delay > 0)
        return;
    // The overshoot shortens the next wait: at -0.1 with an interval of 0.5, 0.4 remain. After a
    // long frame the clamp at 0 drops the backlog, so there is one call a step at most.
    if (m_Interval)
        m_Delay = std::max(m_Delay + *m_Interval, 0.0f);
    else
        Stop();
    m_Call();
}

Ref<Task> Scheduler::Start(Component& owner, Routine routine) {
    Task& task = NewTask(owner);
    task.m_Routine.emplace(std::move(routine));
    // Runs up to the first wait right away. A routine that ends or throws here is returned as an
    // empty reference.
    task.Step();
    return task;
}

Ref<Task> Scheduler::Schedule(Component& owner, float delay, std::optional<float> interval,
                              std::function<void()> call) {
    Task& task = NewTask(owner);
    task.m_Call = std::move(call);
    task.m_Delay = delay;
    task.m_Interval = interval;
    return task;
}

void Scheduler::StopAll(const Component& owner, Task::Kind kind) {
    for (const auto& task : m_Tasks)
        if (task->m_Owner == &owner && task->m_Routine.has_value() == (kind == Task::Kind::ROUTINE))
            task->Stop();
}

void Scheduler::Step() {
    // Goes by index up to a fixed count, as a task may add others and make the vector reallocate.
    // The frame test keeps a routine from being stepped twice in its first frame.
    for (size_t i = 0, count = m_Tasks.size(); i < count; ++i)
        if (m_Tasks[i]->m_Owner && m_Tasks[i]->m_StartFrame != Time::Frame())
            m_Tasks[i]->Step();
    std::erase_if(m_Tasks, [](const auto& task) { return !task->m_Owner; });
}

Task& Scheduler::NewTask(Component& owner) {
    Task& task = *m_Tasks.emplace_back(std::make_unique<Task>());
    task.m_Owner = owner;
    task.m_StartFrame = Time::Frame();
    return task;
}

} // namespace engine
