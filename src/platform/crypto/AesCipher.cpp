#include "platform/crypto/AesCipher.h"

#include "platform/crypto/CipherError.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace platform {

AesCipher::AesCipher(ByteView key, ByteView vector)
    : m_Key(key.begin(), key.end()), m_Vector(vector.begin(), vector.end()) {
    if (key.size() != KEY_SIZE)
        throw CipherError("An AES-256 key must be 32 bytes long");
    if (vector.size() != BLOCK_SIZE)
        throw CipherError("An AES initialisation vector must be 16 bytes long");
}

Bytes AesCipher::Encrypt(ByteView plain) const {
    return Transform(plain, true);
}

Bytes AesCipher::Decrypt(ByteView ciphertext) const {
    if (ciphertext.empty() || ciphertext.size() % BLOCK_SIZE != 0)
        throw CipherError("The ciphertext is not a whole number of blocks");
    return Transform(ciphertext, false);
}

Bytes AesCipher::Transform(ByteView input, bool encrypt) const {
    if (input.size() > std::numeric_limits<int>::max() - BLOCK_SIZE)
        throw CipherError("The message is too long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Bytes output(input.size() + BLOCK_SIZE);
    int bodySize = 0;
    int tailSize = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, m_Key.data(), m_Vector.data(), encrypt) == 1 &&
        EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize) == 1;
    if (!done) {
        // A stale entry would be blamed on the next TLS call of this thread.
        ERR_clear_error();
        throw CipherError(encrypt ? "The message could not be enciphered" : "The padding is invalid");
    }
    output.resize(static_cast<std::size_t>(bodySize) + static_cast<std::size_t>(tailSize));
    return output;
}

} // namespace platform
