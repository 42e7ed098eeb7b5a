/*
 * Moves a 64-bit state on with each draw and shapes the result into integers and floats.
 */
#include "engine/core/Random.h"

#include "engine/math/Math.h"

namespace engine {

// SplitMix64: any seed will do, and neighbouring seeds give unrelated streams.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int low, int high) {
    // Returns without a draw, so an empty range leaves the stream where it was.
    if (high <= low)
        return low;
    // Widened first, since the difference can overflow an int: from -2000000000 to 2000000000 it
    // is 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float low, float high) {
    return Lerp(low, high, Value());
}

float RandomStream::Value() {
    constexpr int BITS = 24;
    return static_cast<float>(Next() >> (64 - BITS)) / ((1 << BITS) - 1);
}

} // namespace engine
