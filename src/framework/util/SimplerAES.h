#pragma once

#include "platform/crypto/AesCipher.h"

namespace Vantor {

/// The cipher of social account ids. Its vector is fixed so that equal ids give equal texts and can be compared.
/// All failures are platform::CipherErrors.
class SimplerAES {
public:
    /// With the key and vector of the settings `socialIdKey` and `socialIdVector`.
    SimplerAES();
    SimplerAES(platform::ByteView key, platform::ByteView vector);

    /// UTF-8 in, Base64 out.
    std::string Encrypt(std::string_view text) const;
    std::string Decrypt(std::string_view base64) const;

    platform::Bytes Encrypt(platform::ByteView bytes) const;
    platform::Bytes Decrypt(platform::ByteView bytes) const;

private:
    platform::AesCipher m_Cipher;
};

} // namespace Vantor
