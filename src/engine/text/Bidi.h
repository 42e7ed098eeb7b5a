#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// The reading order of text that mixes left-to-right and right-to-left scripts, so that a Hebrew or Arabic name
/// reads as its writer wrote it. The common cases of the bidirectional rules, without explicit embeddings.
class Bidi {
public:
    /// Each character's level: even reads left to right, odd right to left. Returns the text's own level, which its
    /// first letter gives.
    static std::uint8_t Levels(std::span<const char32_t> characters, std::vector<std::uint8_t>& levels);
    /// The positions of `levels`, in the order they are drawn from left to right.
    static void VisualOrder(std::span<const std::uint8_t> levels, std::vector<size_t>& order);
    static bool IsRightToLeft(char32_t character);
};

} // namespace engine
