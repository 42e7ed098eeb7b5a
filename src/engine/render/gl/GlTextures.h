#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlHandle.h"

#include <map>

namespace engine {

/// The GL copies of `Texture`s, made when first drawn. The top row of a picture lies at v = 0.
class GlTextures {
public:
    GLuint Name(const TexturePtr& texture) {
        const auto [entry, isNew] = m_Copies.try_emplace(texture);
        if (isNew)
            GlFillTexture(entry->second, texture->width, texture->height, texture->pixels.data());
        return entry->second;
    }

    /// Frees the copies of the pictures that nobody else holds any more.
    void DropUnused() {
        std::erase_if(m_Copies, [](const auto& entry) { return entry.first.use_count() == 1; });
    }

private:
    std::map<TexturePtr, GlTexture> m_Copies;
};

} // namespace engine
