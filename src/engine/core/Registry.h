#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// The running components of one type, for a system that visits them all. `T` derives from this, and calls `Join`
/// in `OnEnable` and `Leave` in `OnDisable`; both take constant time.
template <class T>
class Registry {
public:
    /// In no particular order, but the same one for the same history. Must not change during a loop over it.
    static const std::vector<T*>& All() { return m_Members; }

protected:
    void Join() {
        m_Place = m_Members.size();
        m_Members.push_back(static_cast<T*>(this));
    }

    void Leave() {
        m_Members[m_Place] = m_Members.back();
        static_cast<Registry*>(m_Members.back())->m_Place = m_Place;
        m_Members.pop_back();
    }

private:
    static inline std::vector<T*> m_Members;
    std::size_t m_Place = 0;
};

} // namespace engine
