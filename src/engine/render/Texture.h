#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture in memory: red, green, blue and alpha bytes, row by row from the top.
struct Texture {
    static constexpr int CHANNELS = 4;

    Texture() = default;
    /// Wholly transparent.
    Texture(int width, int height);

    /// From the bytes of a PNG or JPEG file; null for anything else, or for a picture of absurd size.
    static TexturePtr Decode(std::string_view bytes);
    std::string EncodePng() const;

    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * CHANNELS]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * CHANNELS]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
