#include "platform/crypto/SecureRandom.h"

#include "platform/crypto/CipherError.h"

#include <openssl/rand.h>

namespace platform::SecureRandom {

Bytes GetBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw CipherError("The system has no random bytes to give");
    return bytes;
}

Bytes GetNonZeroBytes(std::size_t count) {
    Bytes bytes = GetBytes(count);
    for (std::uint8_t& byte : bytes)
        while (byte == 0)
            byte = GetBytes(1).front();
    return bytes;
}

} // namespace platform::SecureRandom
