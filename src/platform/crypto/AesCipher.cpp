/*
 * Encrypts and decrypts whole messages in memory, one 16-byte block after another. The
 * substitution tables are built at compile time from arithmetic on bytes, and the constructor
 * expands the key once into the round keys that both directions read. Encrypt pads a copy of the
 * message and works on it in place, chaining each block to the ciphertext before it. Decrypt
 * undoes the same steps in reverse order and then checks and removes the padding. Neither changes
 * the object, so calls do not depend on one another.
 */
#include "platform/crypto/AesCipher.h"

#include "platform/crypto/CipherError.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t BLOCK_SIZE = AesCipher::BLOCK_SIZE;
constexpr std::size_t WORD_SIZE = 4;
constexpr int BYTE_VALUES = 256;

using Block = std::span<std::uint8_t, BLOCK_SIZE>;
using Box = std::array<std::uint8_t, BYTE_VALUES>;

/// Multiplies by x in the field of bytes, modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Double(std::uint8_t value) {
    constexpr std::uint8_t HIGH_BIT = 0x80;
    constexpr std::uint8_t REDUCTION = 0x1b;
    // The cast drops the bit shifted out at the top, and REDUCTION stands in for it: 0x80 becomes
    // 0x100, is cut to 0 and ends as 0x1b.
    return static_cast<std::uint8_t>((value << 1) ^ ((value & HIGH_BIT) != 0 ? REDUCTION : 0));
}

constexpr std::uint8_t Multiply(std::uint8_t value, std::uint8_t factor) {
    std::uint8_t product = 0;
    // Adds, by exclusive or, the doubling of value that belongs to each set bit of factor. A
    // factor of 3 gives value ^ Double(value), so 0x80 times 3 is 0x80 ^ 0x1b = 0x9b.
    for (; factor != 0; factor >>= 1, value = Double(value))
        if ((factor & 1) != 0)
            product ^= value;
    return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t value, int bits) {
    return static_cast<std::uint8_t>((value << bits) | (value >> (8 - bits)));
}

// Worked out rather than typed out, so that no entry can be mistyped.
constexpr Box MakeSubstitution() {
    Box box{};
    for (int entry = 0; entry < BYTE_VALUES; ++entry) {
        // The multiplicative inverse is value^254, the product of value^2, value^4 ... value^128; zero stays zero.
        const auto value = static_cast<std::uint8_t>(entry);
        std::uint8_t inverse = 1;
        // Seven steps square the power each time, and 2 + 4 + ... + 128 = 254. Entry 0 has an
        // inverse of 0 and so maps to 0x63; entry 1 is its own inverse and maps to 0x1f ^ 0x63 =
        // 0x7c.
        for (std::uint8_t power = Multiply(value, value), step = 1; step < 8; ++step, power = Multiply(power, power))
            inverse = Multiply(inverse, power);
        constexpr std::uint8_t AFFINE_CONSTANT = 0x63;
        box[entry] = static_cast<std::uint8_t>(inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^
                                               RotateLeft(inverse, 3) ^ RotateLeft(inverse, 4) ^ AFFINE_CONSTANT);
    }
    return box;
}

constexpr Box SUBSTITUTION = MakeSubstitution();

constexpr Box MakeInverseSubstitution() {
    Box box{};
    // The substitution gives each byte value exactly once, so this loop fills every entry.
    for (int entry = 0; entry < BYTE_VALUES; ++entry)
        box[SUBSTITUTION[entry]] = static_cast<std::uint8_t>(entry);
    return box;
}

constexpr Box INVERSE_SUBSTITUTION = MakeInverseSubstitution();

void Xor(std::span<std::uint8_t> bytes, ByteView other) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= other[i];
}

void Substitute(std::span<std::uint8_t> bytes, const Box& box) {
    for (std::uint8_t& byte : bytes)
        byte = box[byte];
}

// The block is column after column, as its bytes come, and row r turns left by r columns.
void ShiftRows(Block block, bool inverse) {
    // The moves overlap, so they read from a copy of the block. Row 0 does not move, and the loop
    // starts at 1.
    std::array<std::uint8_t, BLOCK_SIZE> before{};
    std::ranges::copy(block, before.begin());
    for (std::size_t row = 1; row < WORD_SIZE; ++row)
        for (std::size_t column = 0; column < WORD_SIZE; ++column) {
            // For row 1 and column 0, from is 1 + 4 * 1 = 5 and to is 1: byte 5 moves to place 1,
            // and the inverse takes it back.
            const std::size_t from = row + WORD_SIZE * ((column + row) % WORD_SIZE);
            const std::size_t to = row + WORD_SIZE * column;
            if (inverse)
                block[from] = before[to];
            else
                block[to] = before[from];
        }
}

// Each column is multiplied by the circulant matrix 2 3 1 1, written with doublings alone since this is the hot loop.
// The inverse, 14 11 13 9, is the same matrix applied after 5 0 4 0.
void MixColumns(Block block, bool inverse) {
    for (std::size_t offset = 0; offset < BLOCK_SIZE; offset += WORD_SIZE) {
        const auto column = block.subspan(offset, WORD_SIZE);
        if (inverse) {
            // Doubling twice multiplies by 4, so column[0] becomes 5 times itself plus 4 times
            // column[2], which is the 5 0 4 0 step. The forward mixing below then completes the
            // inverse.
            const std::uint8_t even = Double(Double(column[0] ^ column[2]));
            const std::uint8_t odd = Double(Double(column[1] ^ column[3]));
            column[0] ^= even;
            column[1] ^= odd;
            column[2] ^= even;
            column[3] ^= odd;
        }
        // The sum and the first byte are taken before the loop overwrites the column, because the
        // last row still needs the old first byte. The column 1 0 0 0 has the sum 1 and becomes 2
        // 1 1 3.
        const std::uint8_t sum = column[0] ^ column[1] ^ column[2] ^ column[3];
        const std::uint8_t first = column[0];
        for (std::size_t row = 0; row < WORD_SIZE; ++row) {
            const std::uint8_t next = row + 1 < WORD_SIZE ? column[row + 1] : first;
            column[row] ^= sum ^ Double(column[row] ^ next);
        }
    }
}

void AddRoundKey(Block block, ByteView keys, std::size_t round) {
    Xor(block, keys.subspan(round * BLOCK_SIZE, BLOCK_SIZE));
}

/// Fills the round keys, word by word, from the key that begins them.
void ExpandKey(std::span<std::uint8_t> keys) {
    std::uint8_t roundConstant = 1;
    for (std::size_t offset = AesCipher::KEY_SIZE; offset < keys.size(); offset += WORD_SIZE) {
        std::array<std::uint8_t, WORD_SIZE> word{};
        std::copy_n(keys.begin() + static_cast<std::ptrdiff_t>(offset - WORD_SIZE), WORD_SIZE, word.begin());
        // The first word of each further 32 bytes gets the full treatment. At offset 32 that is
        // bytes 28 to 31, rotated, substituted and combined with the constant 1, then with bytes 0
        // to 3 below. At 64 the constant is 2.
        if (offset % AesCipher::KEY_SIZE == 0) {
            std::ranges::rotate(word, word.begin() + 1);
            Substitute(word, SUBSTITUTION);
            word[0] ^= roundConstant;
            roundConstant = Double(roundConstant);
        } else if (offset % AesCipher::KEY_SIZE == AesCipher::KEY_SIZE / 2) {
            // A key as long as this one is also substituted halfway.
            Substitute(word, SUBSTITUTION);
        }
        Xor(word, keys.subspan(offset - AesCipher::KEY_SIZE, WORD_SIZE));
        std::ranges::copy(word, keys.begin() + static_cast<std::ptrdiff_t>(offset));
    }
}

} // namespace

AesCipher::AesCipher(ByteView key, ByteView vector) {
    if (key.size() != KEY_SIZE)
        throw CipherError("An AES-256 key must be 32 bytes long");
    if (vector.size() != BLOCK_SIZE)
        throw CipherError("An AES initialisation vector must be 16 bytes long");
    // The lengths must be checked before these copies, which write into arrays of fixed size.
    // ExpandKey expects the key to be in place already, as the first 32 bytes.
    std::ranges::copy(key, m_RoundKeys.begin());
    ExpandKey(m_RoundKeys);
    std::ranges::copy(vector, m_Vector.begin());
}

Bytes AesCipher::Encrypt(ByteView plain) const {
    // There is always padding: a whole block of it when the message fills its last block.
    const std::size_t padding = BLOCK_SIZE - plain.size() % BLOCK_SIZE;
    Bytes output(plain.begin(), plain.end());
    // Each added byte holds the count of added bytes: a message of 20 bytes gets 12 bytes of value
    // 12, and an empty one gets 16 of value 16.
    output.resize(plain.size() + padding, static_cast<std::uint8_t>(padding));
    ByteView previous = m_Vector;
    for (std::size_t offset = 0; offset < output.size(); offset += BLOCK_SIZE) {
        const Block block(output.data() + offset, BLOCK_SIZE);
        Xor(block, previous);
        AddRoundKey(block, m_RoundKeys, 0);
        for (std::size_t round = 1; round <= ROUNDS; ++round) {
            Substitute(block, SUBSTITUTION);
            ShiftRows(block, false);
            // The last round leaves the columns unmixed.
            if (round != ROUNDS)
                MixColumns(block, false);
            AddRoundKey(block, m_RoundKeys, round);
        }
        // This is a view into output, not a copy. It stays valid because output is not resized
        // after the loop begins, and the finished block is not touched again.
        previous = block;
    }
    return output;
}

Bytes AesCipher::Decrypt(ByteView ciphertext) const {
    if (ciphertext.empty() || ciphertext.size() % BLOCK_SIZE != 0)
        throw CipherError("The ciphertext is not a whole number of blocks");
    Bytes output(ciphertext.begin(), ciphertext.end());
    for (std::size_t offset = 0; offset < output.size(); offset += BLOCK_SIZE) {
        const Block block(output.data() + offset, BLOCK_SIZE);
        // Counting down to 1 and handling round 0 after the loop keeps the unsigned counter from
        // passing below zero.
        for (std::size_t round = ROUNDS; round >= 1; --round) {
            AddRoundKey(block, m_RoundKeys, round);
            if (round != ROUNDS)
                MixColumns(block, true);
            ShiftRows(block, true);
            Substitute(block, INVERSE_SUBSTITUTION);
        }
        AddRoundKey(block, m_RoundKeys, 0);
        // The previous block must come from the ciphertext, since the one in output has already
        // been turned into plain text.
        Xor(block, offset == 0 ? ByteView(m_Vector) : ciphertext.subspan(offset - BLOCK_SIZE, BLOCK_SIZE));
    }
    const std::uint8_t padding = output.back();
    // The range is checked first, so that output.end() - padding cannot lie before the start;
    // output holds at least one block here.
    if (padding == 0 || padding > BLOCK_SIZE ||
        !std::all_of(output.end() - padding, output.end(), [&](std::uint8_t byte) { return byte == padding; }))
        throw CipherError("The padding is invalid");
    output.erase(output.end() - padding, output.end());
    return output;
}

} // namespace platform
