#pragma once

#include <array>
#include <cstdint>

namespace Vantor {

/// The Mersenne Twister MT19937. Keys are derived from its output, so the sequence must never change.
class cRandomNumberGenerator {
public:
    /// A negative seed is taken by its bit pattern.
    explicit cRandomNumberGenerator(std::int32_t seed);

    std::uint32_t Random();
    /// Regenerates the state; Random does so whenever the state is used up.
    void Twist();

private:
    static constexpr std::size_t N = 624;
    static constexpr std::size_t M = 397;
    static constexpr std::uint32_t LOWER_MASK = 0x7fffffff;
    static constexpr std::uint32_t UPPER_MASK = 0x80000000;
    static constexpr std::uint32_t TWIST_MATRIX = 0x9908b0df;
    static constexpr std::uint32_t INIT_F = 1812433253;
    static constexpr int INIT_SHIFT = 30;
    static constexpr int TEMPER_SHIFT_U = 11;
    static constexpr std::uint32_t TEMPER_MASK_D = 0xffffffff;
    static constexpr int TEMPER_SHIFT_S = 7;
    static constexpr std::uint32_t TEMPER_MASK_B = 0x9d2c5680;
    static constexpr int TEMPER_SHIFT_T = 15;
    static constexpr std::uint32_t TEMPER_MASK_C = 0xefc60000;
    static constexpr int TEMPER_SHIFT_L = 18;

    std::array<std::uint32_t, N> mt{};
    std::size_t mti = N;
};

} // namespace Vantor
