#pragma once

#include "platform/crypto/Bytes.h"

/// The system's cryptographic random source. It is apart from the game's seeded chance.
namespace platform::SecureRandom {

Bytes GetBytes(std::size_t count);
Bytes GetNonZeroBytes(std::size_t count);

} // namespace platform::SecureRandom
