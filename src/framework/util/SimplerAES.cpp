/*
 * Encrypts and decrypts bytes with one key and vector per object, and wraps that for texts. An
 * encrypted text is answered in Base64, so decrypting undoes the Base64 before the cipher.
 */
#include "framework/util/SimplerAES.h"

#include "platform/Settings.h"
#include "platform/crypto/Base64.h"

using namespace platform;

namespace Vantor {

// Uses the pair from the settings; what was encrypted under one pair needs the same pair to be
// read.
SimplerAES::SimplerAES()
    : SimplerAES(Base64::Decode(Settings::Get().m_SocialIdKey), Base64::Decode(Settings::Get().m_SocialIdVector)) {}

SimplerAES::SimplerAES(ByteView key, ByteView vector) : m_Cipher(key, vector) {}

std::string SimplerAES::Encrypt(std::string_view text) const {
    return Base64::Encode(Encrypt(AsBytes(text)));
}

std::string SimplerAES::Decrypt(std::string_view base64) const {
    return AsText(Decrypt(Base64::Decode(base64)));
}

Bytes SimplerAES::Encrypt(ByteView bytes) const {
    return m_Cipher.Encrypt(bytes);
}

Bytes SimplerAES::Decrypt(ByteView bytes) const {
    return m_Cipher.Decrypt(bytes);
}

} // namespace Vantor
