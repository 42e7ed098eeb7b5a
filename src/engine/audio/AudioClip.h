#pragma once

#include <string>
#include <string_view>

namespace engine {

struct SoundRecipe;

/// A sound of assets/sounds/, by name. Cheap to copy; empty by default.
class AudioClip {
public:
    AudioClip() = default;
    /// An unknown name is a fault and gives an empty clip.
    static AudioClip Load(std::string_view name);
    static bool Exists(std::string_view name);

    /// In seconds; 0 when empty.
    float Length() const;
    /// Its end meets its beginning.
    bool Loops() const;
    const SoundRecipe* Recipe() const { return m_Recipe; }
    explicit operator bool() const { return m_Recipe != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    const SoundRecipe* m_Recipe = nullptr;
};

} // namespace engine
