#pragma once

#include <stdexcept>

namespace platform {

/// A key of the wrong length, or text that cannot be decoded or deciphered.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
