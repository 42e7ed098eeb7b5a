#pragma once

#include "platform/crypto/AesCipher.h"

#include <iosfwd>

namespace Vantor {

/// Enciphered streams: 16 random non-zero vector bytes, then the payload under AES-256. Nothing else is stored.
/// All failures are platform::CipherErrors.
class StreamEncryption {
public:
    /// In bits.
    static constexpr int keySize = 256;
    /// In bytes.
    static constexpr int ivSize = 16;

    /// Takes the payload. The stream underneath is not complete until Close.
    class EncryptionStream {
    public:
        EncryptionStream(platform::AesCipher cipher, std::ostream& output);
        void Write(std::string_view payload);
        void Close();

    private:
        platform::AesCipher m_Cipher;
        std::ostream* m_Output;
        std::string m_Payload;
    };

    /// Yields the payload. A wrong key or damaged data shows only when it is read.
    class DecryptionStream {
    public:
        DecryptionStream(platform::AesCipher cipher, std::istream& input);
        std::string ReadToEnd();

    private:
        platform::AesCipher m_Cipher;
        std::istream* m_Input;
    };

    /// Writes the vector at once. `outputStream` must outlive the result.
    static EncryptionStream CreateEncryptionStream(platform::ByteView key, std::ostream& outputStream);
    /// Reads the vector at once. `inputStream` must outlive the result.
    static DecryptionStream CreateDecryptionStream(platform::ByteView key, std::istream& inputStream);
};

} // namespace Vantor
