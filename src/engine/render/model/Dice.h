#pragma once

#include <cstdint>

namespace engine {

/// Chance for looks alone. It never draws from the game's `Random`, so that neither a model nor a
/// puff of snow can change the course that a seed gives.
class Dice {
public:
    constexpr Dice() = default;
    explicit constexpr Dice(uint32_t seed) : m_State(seed) {}

    /// Other dice, which depend on these and on `salt`.
    constexpr Dice With(uint32_t salt) const { return Dice(Scramble(m_State + GOLDEN * (salt + 1))); }

    constexpr uint32_t Next() { return Scramble(m_State += GOLDEN); }
    constexpr float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(Next() >> 8U) / static_cast<float>(1U << 24U);
    }
    /// From -1 to 1.
    constexpr float Signed() { return Between(-1.0f, 1.0f); }

private:
    static constexpr uint32_t GOLDEN = 0x9e3779b9U;

    static constexpr uint32_t Scramble(uint32_t bits) {
        bits = (bits ^ (bits >> 16U)) * 0x21f0aaadU;
        bits = (bits ^ (bits >> 15U)) * 0x735a2d97U;
        return bits ^ (bits >> 15U);
    }

    uint32_t m_State = 0;
};

} // namespace engine
