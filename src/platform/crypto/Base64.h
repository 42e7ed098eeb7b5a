#pragma once

#include "platform/crypto/Bytes.h"

/// Base64 with the standard alphabet and "=" padding.
namespace platform::Base64 {

std::string Encode(ByteView bytes);

/// Throws CipherError for a ragged length, a foreign character or misplaced padding.
Bytes Decode(std::string_view text);

} // namespace platform::Base64
