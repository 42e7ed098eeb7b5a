/*
 * Both directions hold the whole payload in memory: Write only gathers text, Close enciphers it in
 * one go, and ReadToEnd deciphers all that is left of the input. The creating functions deal with
 * the vector first, so it stands ahead of the ciphertext.
 */
#include "framework/util/StreamEncryption.h"

#include "platform/crypto/CipherError.h"
#include "platform/crypto/SecureRandom.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <utility>

using namespace platform;

namespace Vantor {

StreamEncryption::EncryptionStream::EncryptionStream(AesCipher cipher, std::ostream& output)
    : m_Cipher(std::move(cipher)), m_Output(&output) {}

void StreamEncryption::EncryptionStream::Write(std::string_view payload) {
    m_Payload += payload;
}

void StreamEncryption::EncryptionStream::Close() {
    // The exchange clears the pointer, so a second Close writes nothing.
    if (std::ostream* output = std::exchange(m_Output, nullptr))
        *output << AsText(m_Cipher.Encrypt(AsBytes(m_Payload)));
}

StreamEncryption::DecryptionStream::DecryptionStream(AesCipher cipher, std::istream& input)
    : m_Cipher(std::move(cipher)), m_Input(&input) {}

std::string StreamEncryption::DecryptionStream::ReadToEnd() {
    const std::string ciphertext(std::istreambuf_iterator<char>(*m_Input), {});
    return AsText(m_Cipher.Decrypt(AsBytes(ciphertext)));
}

StreamEncryption::EncryptionStream StreamEncryption::CreateEncryptionStream(ByteView key, std::ostream& outputStream) {
    const Bytes vector = SecureRandom::GetNonZeroBytes(ivSize);
    // Built before the vector is written: should this throw, the output is still untouched.
    AesCipher cipher(key, vector);
    outputStream << AsText(vector);
    return {std::move(cipher), outputStream};
}

StreamEncryption::DecryptionStream StreamEncryption::CreateDecryptionStream(ByteView key, std::istream& inputStream) {
    std::string vector(ivSize, '\0');
    // An input of 15 bytes fails here; one of exactly 16 passes and leaves ReadToEnd an empty
    // ciphertext.
    if (!inputStream.read(vector.data(), ivSize))
        throw CipherError("Failed to read IV from stream.");
    return {AesCipher(key, AsBytes(vector)), inputStream};
}

} // namespace Vantor
