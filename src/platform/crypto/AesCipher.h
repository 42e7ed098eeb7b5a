#pragma once

#include "platform/crypto/Bytes.h"

#include <array>

namespace platform {

/// AES-256 in CBC mode with PKCS#7 padding. Every message starts afresh from the same vector.
/// All failures are CipherErrors.
class AesCipher {
public:
    static constexpr std::size_t KEY_SIZE = 32;
    static constexpr std::size_t BLOCK_SIZE = 16;

    /// The key must be KEY_SIZE bytes and the vector BLOCK_SIZE.
    AesCipher(ByteView key, ByteView vector);

    Bytes Encrypt(ByteView plain) const;
    /// Fails on a length that is not whole blocks, and on bad padding, which a wrong key nearly always gives.
    Bytes Decrypt(ByteView ciphertext) const;

private:
    static constexpr std::size_t ROUNDS = 14;

    /// The key expanded once: a block of key for each round and one before the first.
    std::array<std::uint8_t, (ROUNDS + 1) * BLOCK_SIZE> m_RoundKeys{};
    std::array<std::uint8_t, BLOCK_SIZE> m_Vector{};
};

} // namespace platform
