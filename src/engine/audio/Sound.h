#pragma once

#include "engine/audio/PageAllocator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// 16-bit samples, the channels interleaved.
struct Sound {
    static constexpr int SAMPLE_RATE = 44100;

    /// The bytes of a WAV file.
    std::string ToWav() const;

    int channels = 1;
    std::vector<std::int16_t, PageAllocator<std::int16_t>> samples;
};

} // namespace engine
