#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <array>
#include <functional>

namespace engine {

class Object;

/// A running routine or a delayed call. A `Ref<Task>` is empty once the task has ended or was stopped.
class Task;

/// A piece of behaviour on an object, which owns it. Made by `Object::Add`.
///
/// When a scene or a template copy has been built, `OnCreate` runs on all its components, active or not, then
/// `OnEnable` on those still active. A component added at any other time gets both at once.
/// A frame runs `OnStart`, `OnUpdate`, routines and delayed calls, `OnAnimate`, then `OnLateUpdate`.
/// An exception that leaves a callback is logged as a fault, and the frame goes on.
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not to be used in a constructor.
    Object& GetObject() const { return *m_Object; }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }
    /// Enabled, on an active object, and so between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return m_Running; }
    bool HasStarted() const { return m_Started; }
    /// Takes the component off its object. References empty now; the memory goes at the end of the frame.
    void Destroy();

    /// Runs the first step at once. The routine stops when the object turns inactive, and none starts while it is.
    Ref<Task> StartRoutine(Routine routine);
    /// Calls after `delay` seconds of scaled time, active or not, unless the component is destroyed first.
    Ref<Task> CallAfter(float delay, std::function<void()> call);
    Ref<Task> CallEvery(float firstDelay, float interval, std::function<void()> call);
    /// Harmless on a task that has ended, and allowed from inside the task.
    static void Stop(const Ref<Task>& task);
    void StopRoutines();
    void CancelCalls();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    // These three defaults take the component out of their phase, so an override never calls them.
    virtual void OnUpdate() { m_Phases[UPDATE].wanted = false; }
    virtual void OnAnimate() { m_Phases[ANIMATE].wanted = false; }
    virtual void OnLateUpdate() { m_Phases[LATE_UPDATE].wanted = false; }
    virtual void OnDisable() {}
    /// The application leaves or returns. Reaches every component of an active object.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;

    enum Phase { UPDATE, ANIMATE, LATE_UPDATE, PHASE_COUNT };
    struct PhaseState {
        bool wanted = true;
        bool listed = false;
    };

    /// Calls `OnEnable` or `OnDisable` if the component should now be running and is not, or the reverse.
    void RefreshRunning();
    void Invoke(void (Component::*callback)());

    Object* m_Object = nullptr;
    std::uint64_t m_Serial = 0;
    int m_UpdateRank = 0;
    std::array<PhaseState, PHASE_COUNT> m_Phases{};
    bool m_Enabled = true;
    bool m_Created = false;
    /// Everything built together with this component has been created.
    bool m_Ready = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Destroyed = false;
    bool m_HasRoutines = false;
};

} // namespace engine
