/*
 * Serialises the samples as a 44-byte RIFF/WAVE header followed by the PCM data, with each number
 * going through `put`.
 */
#include "engine/audio/Sound.h"

namespace engine {

std::string Sound::ToWav() const {
    constexpr int SAMPLE_BYTES = 2;
    constexpr int PCM = 1;
    constexpr int FORMAT_BYTES = 16;
    constexpr int HEADER_BYTES_AFTER_SIZE = 36;

    std::string wav;
    // Lowest byte first whatever the machine's own order: 44100 in 4 bytes becomes 44 AC 00 00.
    const auto put = [&wav](std::int64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav += static_cast<char>(value >> 8 * i);
    };
    const std::int64_t dataBytes = std::ssize(samples) * SAMPLE_BYTES;
    const std::int64_t frameBytes = std::int64_t{channels} * SAMPLE_BYTES;

    wav += "RIFF";
    // Counts only what follows this field, so "RIFF" and the size itself are left out.
    put(HEADER_BYTES_AFTER_SIZE + dataBytes, 4);
    wav += "WAVEfmt ";
    put(FORMAT_BYTES, 4);
    put(PCM, 2);
    put(channels, 2);
    put(SAMPLE_RATE, 4);
    put(SAMPLE_RATE * frameBytes, 4);
    put(frameBytes, 2);
    put(std::int64_t{8} * SAMPLE_BYTES, 2);
    wav += "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : samples)
        put(sample, SAMPLE_BYTES);
    return wav;
}

} // namespace engine
