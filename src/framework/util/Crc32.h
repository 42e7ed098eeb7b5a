#pragma once

#include "platform/crypto/Bytes.h"

#include <array>

namespace Vantor {

/// The standard CRC-32 (ISO-HDLC).
class Crc32 {
public:
    Crc32();

    std::uint32_t ComputeChecksum(platform::ByteView bytes) const;
    /// The checksum's four bytes, least significant first.
    std::array<std::uint8_t, 4> ComputeChecksumBytes(platform::ByteView bytes) const;

private:
    std::array<std::uint32_t, 256> table{};
};

} // namespace Vantor
