#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

/// Whatever a `Ref` can point at: objects, components, services, and any plain class that derives from this.
class Referable {
public:
    Referable();
    /// A copy is another thing: references to the original do not follow it.
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Referable();

protected:
    /// Empties every reference now, ahead of the destructor.
    void Expire() { *m_Stamp = m_Birth + 1; }

private:
    template <class>
    friend class Ref;

    /// A counter that outlives this thing, and equals `m_Birth` for exactly as long as the thing lives.
    std::uint32_t* m_Stamp;
    std::uint32_t m_Birth;
};

[[noreturn]] void ThrowEmptyReference();

/// A checked reference that owns nothing. It reads as empty from the moment its target is destroyed, and going
/// through an empty one throws. `T` may be incomplete, or an interface of something `Referable`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : m_Target(target) {
        if (!target)
            return;
        const auto& referable = dynamic_cast<const Referable&>(*target);
        m_Stamp = referable.m_Stamp;
        m_Birth = referable.m_Birth;
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_Target(other.Get()), m_Stamp(other.m_Stamp), m_Birth(other.m_Birth) {}

    /// Null when empty.
    T* Get() const { return m_Stamp && *m_Stamp == m_Birth ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        T* target = Get();
        if (!target)
            ThrowEmptyReference();
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The target as a `U`, or empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All empty references are equal, so key a map by `Get()` rather than by the reference.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* m_Target = nullptr;
    const std::uint32_t* m_Stamp = nullptr;
    std::uint32_t m_Birth = 0;
};

} // namespace engine
