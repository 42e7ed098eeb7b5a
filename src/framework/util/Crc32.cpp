/*
 * Computes the checksum with a table: the constructor works out the remainder of each byte value,
 * so that the checksum needs one lookup per input byte instead of eight bit steps.
 */
#include "framework/util/Crc32.h"

namespace Vantor {
namespace {

// The bit-reversed form of 0x04c11db7, which fits the right shifts below.
constexpr std::uint32_t POLYNOMIAL = 0xedb88320;
constexpr std::uint32_t ALL_BITS = 0xffffffff;
constexpr int BITS_PER_BYTE = 8;

} // namespace

Crc32::Crc32() {
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t remainder = n;
        for (int bit = 0; bit < BITS_PER_BYTE; ++bit)
            remainder = (remainder & 1U) != 0 ? (remainder >> 1U) ^ POLYNOMIAL : remainder >> 1U;
        table[n] = remainder;
    }
}

std::uint32_t Crc32::ComputeChecksum(platform::ByteView bytes) const {
    // Start and final inversion cancel out for empty input, which gives 0.
    std::uint32_t crc = ALL_BITS;
    for (const std::uint8_t byte : bytes)
        crc = table[static_cast<std::uint8_t>(crc ^ byte)] ^ (crc >> BITS_PER_BYTE);
    return crc ^ ALL_BITS;
}

std::array<std::uint8_t, 4> Crc32::ComputeChecksumBytes(platform::ByteView bytes) const {
    std::uint32_t crc = ComputeChecksum(bytes);
    std::array<std::uint8_t, 4> result{};
    for (std::uint8_t& byte : result) {
        // The cast keeps the lowest byte: 0x12345678 comes out as 78, 56, 34, 12.
        byte = static_cast<std::uint8_t>(crc);
        crc >>= BITS_PER_BYTE;
    }
    return result;
}

} // namespace Vantor
