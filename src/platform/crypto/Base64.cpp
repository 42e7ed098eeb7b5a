/*
 * Converts between bytes and Base64 text by passing the bits through a small accumulator, 8 at a
 * time on one side and 6 on the other. Both directions take the highest waiting bits first.
 */
#include "platform/crypto/Base64.h"

#include "platform/crypto/CipherError.h"

namespace platform::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int BITS_PER_DIGIT = 6;
constexpr int BITS_PER_BYTE = 8;
constexpr std::uint32_t DIGIT_MASK = 0x3f;
constexpr std::size_t GROUP_LENGTH = 4;
constexpr int MAX_PADDING = 2;

} // namespace

std::string Encode(ByteView bytes) {
    std::string text;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = (pending << BITS_PER_BYTE) | byte;
        for (pendingBits += BITS_PER_BYTE; pendingBits >= BITS_PER_DIGIT;) {
            pendingBits -= BITS_PER_DIGIT;
            text += ALPHABET[(pending >> pendingBits) & DIGIT_MASK];
        }
    }
    // The 2 or 4 bits left over are filled up with zeros on the right. The single byte 0x4d gives
    // digit 19 and leaves 01, which becomes 16, so the text is "TQ==".
    if (pendingBits > 0)
        text += ALPHABET[(pending << (BITS_PER_DIGIT - pendingBits)) & DIGIT_MASK];
    while (text.size() % GROUP_LENGTH != 0)
        text += '=';
    return text;
}

Bytes Decode(std::string_view text) {
    if (text.size() % GROUP_LENGTH != 0)
        throw CipherError("Base64 text must come in groups of four characters");
    // At most two signs are removed. A third, or one in the middle, stays in the text and fails
    // the alphabet search below.
    for (int i = 0; i < MAX_PADDING && text.ends_with('='); ++i)
        text.remove_suffix(1);
    Bytes bytes;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        const std::size_t digit = ALPHABET.find(character);
        if (digit == std::string_view::npos)
            throw CipherError("The text holds a character that is not Base64");
        pending = (pending << BITS_PER_DIGIT) | static_cast<std::uint32_t>(digit);
        pendingBits += BITS_PER_DIGIT;
        // The 4 or 2 bits still waiting after the last digit of a padded text are dropped.
        if (pendingBits >= BITS_PER_BYTE) {
            pendingBits -= BITS_PER_BYTE;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

} // namespace platform::Base64
