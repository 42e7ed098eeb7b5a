#include "platform/crypto/SecureRandom.h"

#include "platform/crypto/CipherError.h"

#include <sys/random.h>

#include <cerrno>

namespace platform::SecureRandom {

Bytes GetBytes(std::size_t count) {
    Bytes bytes(count);
    // The system may give fewer bytes than asked for, or be interrupted by a signal, and then it is asked again.
    for (std::size_t filled = 0; filled < count;) {
        const ssize_t given = getrandom(bytes.data() + filled, count - filled, 0);
        if (given > 0)
            filled += static_cast<std::size_t>(given);
        else if (given < 0 && errno != EINTR)
            throw CipherError("The system has no random bytes to give");
    }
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
