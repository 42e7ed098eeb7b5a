#include "platform/crypto/AesCipher.h"
#include "platform/crypto/CipherError.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace testing;

namespace {

Bytes FromHex(std::string_view digits) {
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// The published AES-256 CBC vectors of NIST SP 800-38A, F.2.5 and F.2.6.
const AesCipher CIPHER(FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                       FromHex("000102030405060708090a0b0c0d0e0f"));
const Bytes PLAIN = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                            "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes CIPHERED = FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                               "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(AesCipherTest, MatchesThePublishedVectorsAndPadsEveryLength) {
    const Bytes ciphered = CIPHER.Encrypt(PLAIN);
    ASSERT_EQ(ciphered.size(), PLAIN.size() + AesCipher::BLOCK_SIZE);
    EXPECT_EQ(Bytes(ciphered.begin(), ciphered.begin() + 64), CIPHERED);
    EXPECT_EQ(CIPHER.Decrypt(ciphered), PLAIN);
    // Across block boundaries the padding takes the message to the next whole block, and comes off again.
    for (std::size_t length = 0; length <= PLAIN.size(); ++length) {
        const Bytes plain(PLAIN.begin(), PLAIN.begin() + static_cast<std::ptrdiff_t>(length));
        const Bytes lengthCiphered = CIPHER.Encrypt(plain);
        EXPECT_EQ(lengthCiphered.size(), (length / AesCipher::BLOCK_SIZE + 1) * AesCipher::BLOCK_SIZE) << length;
        EXPECT_EQ(CIPHER.Decrypt(lengthCiphered), plain) << length;
    }
}

TEST(AesCipherTest, ChecksEveryByteOfThePadding) {
    // The first block of a message's ciphertext deciphers to that block alone, so its end is read as padding.
    const auto decipheredAlone = [](std::string_view block) {
        const Bytes ciphered = CIPHER.Encrypt(FromHex(block));
        return CIPHER.Decrypt(ByteView(ciphered).first(AesCipher::BLOCK_SIZE));
    };
    for (const auto& [block, kept] : std::vector<std::pair<std::string_view, std::size_t>>{
             {"6bc1bee22e409f96e93d7e1173931701", 15},
             {"6bc1bee22e409f96e93d7e1173030303", 13},
             {"10101010101010101010101010101010", 0},
         }) {
        const Bytes plain = FromHex(block);
        EXPECT_EQ(decipheredAlone(block), Bytes(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(kept)))
            << block;
    }
    for (const std::string_view block : {
             "6bc1bee22e409f96e93d7e1173931700", // no padding at all
             "6bc1bee22e409f96e93d7e1173931711", // more than a block
             "6bc1bee22e409f96e93d7e11739317ff",
             "6bc1bee22e409f96e93d7e1173020303", // the last byte alone is right
             "6bc1bee22e409f96e93d7e1173030203",
             "00101010101010101010101010101010", // all but the first byte of a whole block
         })
        EXPECT_THAT([&] { decipheredAlone(block); }, ThrowsMessage<CipherError>("The padding is invalid")) << block;
}

TEST(AesCipherTest, RefusesKeysVectorsAndCiphertextsOfTheWrongSize) {
    const Bytes block(AesCipher::BLOCK_SIZE);
    const Bytes key(AesCipher::KEY_SIZE);
    EXPECT_THAT([&] { AesCipher(block, block); }, ThrowsMessage<CipherError>("An AES-256 key must be 32 bytes long"));
    EXPECT_THAT([&] { AesCipher(key, key); },
                ThrowsMessage<CipherError>("An AES initialisation vector must be 16 bytes long"));
    for (const std::size_t size : {0, 15, 17, 63})
        EXPECT_THAT([&] { CIPHER.Decrypt(Bytes(size)); },
                    ThrowsMessage<CipherError>("The ciphertext is not a whole number of blocks"))
            << size;
}

} // namespace
