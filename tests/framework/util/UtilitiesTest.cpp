/*
 * Holds the checksum, random number, Base64, cipher and text helpers to published values where
 * there are some, and to round trips where the output differs each time. Input that cannot be
 * decrypted must end in a CipherError, not in a wrong result.
 */
#include "framework/util/Crc32.h"
#include "framework/util/ExtensionMethods.h"
#include "framework/util/SimplerAES.h"
#include "framework/util/StreamEncryption.h"
#include "framework/util/cRandomNumberGenerator.h"
#include "platform/Settings.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CipherError.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <random>
#include <sstream>

using namespace platform;
using namespace testing;
using namespace Vantor;

namespace {

// Reads two digits per byte, so "603d" gives 0x60 and 0x3d. The digits must come in pairs, as a
// last single one would become a byte of its own.
Bytes FromHex(const std::string& digits) {
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// NIST SP 800-38A, F.2.5.
const Bytes KEY = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
// Sixteen bytes, as long as one cipher block; the key above has 32. The tests below also swap the
// two to get wrong lengths.
const Bytes VECTOR = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes PLAIN = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
const Bytes CIPHERED = FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");

TEST(Crc32Test, MatchesThePublishedCheckValue) {
    EXPECT_EQ(Crc32().ComputeChecksum(AsBytes("123456789")), 0xcbf43926);
    EXPECT_EQ(Crc32().ComputeChecksum({}), 0U);
    // The lowest byte comes first, the reverse of how the number is written.
    EXPECT_THAT(Crc32().ComputeChecksumBytes(AsBytes("123456789")), ElementsAre(0x26, 0x39, 0xf4, 0xcb));
}

TEST(MersenneTwister, MatchesThePublishedSequenceAndTakesANegativeSeedByItsBits) {
    cRandomNumberGenerator standard(5489);
    // As 32 unsigned bits, -7 is 0xfffffff9, the seed given to the standard library's generator.
    cRandomNumberGenerator negative(-7);
    std::mt19937 reference(0xfffffff9);
    // Draws 9999 numbers, so that the check after the loop sees the 10000th, the one the C++
    // standard states for this seed.
    for (int draw = 1; draw < 10000; ++draw) {
        standard.Random();
        ASSERT_EQ(negative.Random(), reference());
    }
    EXPECT_EQ(standard.Random(), 4123659995U);
}

TEST(Base64Test, MatchesThePublishedVectors) {
    // One and two bytes over need two and one padding signs, and the last pair yields the two
    // signs that are neither letters nor digits.
    for (const auto& [plain, encoded] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(Base64::Decode(encoded)), plain);
    }
}

TEST(SimplerAESTest, MatchesThePublishedVectorWithABlockOfPadding) {
    const SimplerAES cipher(KEY, VECTOR);
    const Bytes ciphered = cipher.Encrypt(PLAIN);
    // The plain text already fills two blocks, so the padding adds a whole third one: 32 + 16 =
    // 48.
    ASSERT_EQ(ciphered.size(), 48U);
    EXPECT_EQ(Bytes(ciphered.begin(), ciphered.begin() + 32), CIPHERED);
    EXPECT_EQ(cipher.Decrypt(ciphered), PLAIN);
}

TEST(SimplerAESTest, BadInputIsACleanError) {
    EXPECT_THROW(SimplerAES(VECTOR, VECTOR), CipherError);
    EXPECT_THROW(SimplerAES(KEY, KEY), CipherError);
    const SimplerAES cipher(KEY, VECTOR);
    // Deciphers to whole blocks ending in 0x51, which is no possible padding length for 16-byte
    // blocks.
    const std::string unpadded = Base64::Encode(CIPHERED);
    for (const std::string text : {"", "Zm9v", "Zm9", "Zm=v", "Z===", "no base64!!!", unpadded.c_str()})
        EXPECT_THROW(cipher.Decrypt(text), CipherError) << text;
}

using SocialIdCipher = EngineTest;

TEST_F(SocialIdCipher, TakesItsKeyFromTheSettings) {
    // Made before the settings change, so it can be compared with what the same call gives
    // afterwards.
    const std::string builtIn = SimplerAES().Encrypt("Zoë 42");
    EXPECT_EQ(SimplerAES().Decrypt(builtIn), "Zoë 42");
    Settings::Get().m_SocialIdKey = Base64::Encode(KEY);
    Settings::Get().m_SocialIdVector = Base64::Encode(VECTOR);
    EXPECT_EQ(SimplerAES().Encrypt("Zoë 42"), SimplerAES(KEY, VECTOR).Encrypt("Zoë 42"));
    EXPECT_NE(SimplerAES().Encrypt("Zoë 42"), builtIn);
}

TEST(StreamEncryptionTest, WritesANonZeroVectorAndThenThePayload) {
    for (std::size_t length = 0; length < 100; ++length) {
        const std::string payload(length, 'p');
        std::stringstream file;
        auto stream = StreamEncryption::CreateEncryptionStream(KEY, file);
        stream.Write(payload);
        stream.Close();
        // The vector takes 16 bytes, and padding always adds 1 to 16: lengths 0 to 15 give 32
        // bytes, 16 gives 48.
        EXPECT_EQ(file.str().size(), 32 + length / 16 * 16);
        EXPECT_THAT(file.str().substr(0, 16), Not(Contains('\0')));
        EXPECT_EQ(StreamEncryption::CreateDecryptionStream(KEY, file).ReadToEnd(), payload);
    }
    // One byte short of a whole vector, so reading fails before anything is deciphered.
    std::istringstream tooShort("fifteen letters");
    EXPECT_THAT([&] { StreamEncryption::CreateDecryptionStream(KEY, tooShort); },
                ThrowsMessage<CipherError>("Failed to read IV from stream."));
}

TEST(ExtensionMethodsTest, TruncatesAndShortensByCharactersNotBytes) {
    EXPECT_EQ(ExtensionMethods::Truncate("Zoë Ré", 3), "Zoë");
    EXPECT_EQ(ExtensionMethods::Truncate("Zoë Ré", 6), "Zoë Ré");
    // Stray continuation bytes begin no character, yet the cut must still come: three characters
    // of at most four bytes make 12.
    EXPECT_LE(ExtensionMethods::Truncate(std::string(1000, '\x80'), 3).size(), 12U);
    EXPECT_EQ(ExtensionMethods::Shorten("Zoë Ré", 6), "Zoë Ré");
    // The ellipsis counts as one of the five characters, which leaves room for four of the name.
    EXPECT_EQ(ExtensionMethods::Shorten("Zoë Ré", 5), "Zoë \u2026");
}

} // namespace
