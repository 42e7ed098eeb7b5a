#pragma once

#include "engine/math/Color.h"

#include <string_view>
#include <vector>

namespace engine {

/// The number by which a shader value such as "_Top" is set. It is never negative.
constexpr int PropertyId(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name)
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619U;
    return static_cast<int>(hash >> 1U);
}

/// Named numbers and colours for a shader.
class PropertyBlock {
public:
    void SetFloat(int id, float value) { SetVector(id, Vec4(value)); }
    void SetColor(int id, Color color) { SetVector(id, color.Rgba()); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyId(name), value); }
    void SetColor(std::string_view name, Color color) { SetColor(PropertyId(name), color); }
    void SetVector(int id, Vec4 value);

    /// 0, or white, when it was never set.
    float GetFloat(int id) const;
    Color GetColor(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyId(name)); }
    Color GetColor(std::string_view name) const { return GetColor(PropertyId(name)); }

    /// Null when it was never set.
    const Vec4* Find(int id) const {
        for (const Entry& entry : m_Entries)
            if (entry.id == id)
                return &entry.value;
        return nullptr;
    }

private:
    struct Entry {
        int id;
        Vec4 value;
    };

    std::vector<Entry> m_Entries;
};

} // namespace engine
