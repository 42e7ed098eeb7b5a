/*
 * Makes blank pictures, decodes PNG and JPEG bytes to RGBA pixels and encodes pixels as PNG, with
 * the stb libraries doing the format work.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

constexpr int LARGEST_SIDE = 4096;

} // namespace

// The cast widens the product to size_t; as an int, 32768 x 32768 x 4 would overflow.
Texture::Texture(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height * CHANNELS) {}

TexturePtr Texture::Decode(std::string_view bytes) {
    // The decoder takes its length as an int, hence the first test.
    if (bytes.size() > INT_MAX || !(bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8")))
        return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0;
    // This reads only the header, so an oversized picture is turned away before memory is spent on
    // its pixels.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr) || std::max(width, height) > LARGEST_SIDE)
        return nullptr;

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!decoded)
        return nullptr;
    auto texture = std::make_shared<Texture>(width, height);
    std::copy_n(decoded.get(), texture->pixels.size(), texture->pixels.begin());
    return texture;
}

std::string Texture::EncodePng() const {
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // An empty picture gives an empty string.
    if (!pixels.empty())
        stbi_write_png_to_func(append, &png, width, height, CHANNELS, pixels.data(), width * CHANNELS);
    return png;
}

} // namespace engine
