#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

/// Something the application has one of and that is not in a scene: a cache, a platform layer.
/// It is made on first use and owned by the running `Engine`, which destroys the services after the last object,
/// newest first. So nothing is carried from one engine to the next.
class Service : public Referable {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    template <class T>
    static T& Get() {
        if (!m_Slot<T>)
            Adopt(std::unique_ptr<Service>(m_Slot<T> = new T), [] { m_Slot<T> = nullptr; });
        return *m_Slot<T>;
    }

    /// Null when nobody has asked for it yet, or it is gone already: the safe way from a destructor.
    template <class T>
    static T* Existing() {
        return m_Slot<T>;
    }

protected:
    /// At the start of every frame, before any component.
    virtual void OnFrame() {}
    /// After the components have heard that the application leaves; before they hear that it returns.
    virtual void OnPause(bool /*paused*/) {}
    /// About once a second while the application is away and no frames run.
    virtual void OnBackground() {}
    /// Work is in flight that takes real time. Virtual time waits for it by calling this again and again, so it has
    /// to move that work along without a frame.
    virtual bool IsBusy() { return false; }

private:
    friend class Engine;

    struct Owned {
        std::unique_ptr<Service> service;
        void (*clearSlot)();
    };

    static void Adopt(std::unique_ptr<Service> service, void (*clearSlot)());
    static std::vector<Owned>& All();

    template <class T>
    static inline T* m_Slot = nullptr;
};

} // namespace engine
