/*
 * Spreads the seed over 624 words and hands them out one by one, tempered, renewing them all
 * before the first draw and after each 624th.
 */
#include "framework/util/cRandomNumberGenerator.h"

namespace Vantor {

cRandomNumberGenerator::cRandomNumberGenerator(std::int32_t seed) {
    mt[0] = static_cast<std::uint32_t>(seed);
    for (std::uint32_t i = 1; i < N; ++i)
        mt[i] = INIT_F * (mt[i - 1] ^ (mt[i - 1] >> INIT_SHIFT)) + i;
}

std::uint32_t cRandomNumberGenerator::Random() {
    if (mti >= N)
        Twist();
    std::uint32_t y = mt[mti++];
    y ^= (y >> TEMPER_SHIFT_U) & TEMPER_MASK_D;
    y ^= (y << TEMPER_SHIFT_S) & TEMPER_MASK_B;
    y ^= (y << TEMPER_SHIFT_T) & TEMPER_MASK_C;
    return y ^ (y >> TEMPER_SHIFT_L);
}

void cRandomNumberGenerator::Twist() {
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint32_t y = (mt[i] & UPPER_MASK) | (mt[(i + 1) % N] & LOWER_MASK);
        // Renewal is in place and ascending: from i = 227 on, this index wraps to words already
        // renewed.
        mt[i] = mt[(i + M) % N] ^ (y >> 1U) ^ ((y & 1U) != 0 ? TWIST_MATRIX : 0);
    }
    mti = 0;
}

} // namespace Vantor
