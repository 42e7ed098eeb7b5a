/*
 * Moves a component through its life and hands its routines and delayed calls to the scheduler.
 * Changes of state meet in one method, which compares what should be with what is and calls back
 * only on a difference.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    if (m_Destroyed)
        return;
    // Set before anything is called, so that a callback that destroys the component again returns
    // at once, and so that the refresh below finds it no longer running and disables it first.
    m_Destroyed = true;
    RefreshRunning();
    if (m_Created)
        Invoke(&Component::OnDestroy);
    Expire();
    m_Object->Release(*this);
}

Ref<Task> Component::StartRoutine(Routine routine) {
    if (!m_Object->IsActive()) {
        Log::Warning("No routine can start on the inactive object \"{}\"", m_Object->Name());
        return {};
    }
    m_HasRoutines = true;
    return Service::Get<Scheduler>().Start(*this, std::move(routine));
}

Ref<Task> Component::CallAfter(float delay, std::function<void()> call) {
    return Service::Get<Scheduler>().Schedule(*this, delay, std::nullopt, std::move(call));
}

Ref<Task> Component::CallEvery(float firstDelay, float interval, std::function<void()> call) {
    return Service::Get<Scheduler>().Schedule(*this, firstDelay, interval, std::move(call));
}

void Component::Stop(const Ref<Task>& task) {
    if (task)
        task->Stop();
}

void Component::StopRoutines() {
    // The flag spares the scheduler a search when no routine was started since the last stop.
    if (std::exchange(m_HasRoutines, false))
        Service::Get<Scheduler>().StopAll(*this, Task::Kind::ROUTINE);
}

void Component::CancelCalls() {
    Service::Get<Scheduler>().StopAll(*this, Task::Kind::CALL);
}

void Component::RefreshRunning() {
    const bool running = m_Ready && m_Enabled && !m_Destroyed && m_Object->IsActive();
    if (running == m_Running)
        return;
    // Stored before the callback, which may itself enable or disable the component and must then
    // be compared with the new state.
    m_Running = running;
    if (running)
        Service::Get<World>().Enlist(*this);
    Invoke(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Invoke(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        World::ReportFault(*this, error);
    }
}

} // namespace engine
