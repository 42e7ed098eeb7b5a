#pragma once

#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Object;
struct Texture;

/// What a `Painter` has painted, ready for the graphics card. Clearing it keeps the memory.
struct DrawList {
    /// How much of a pixel is covered is the sum of `bias`, `cornerGain` times the length of `corner`, which makes
    /// round edges, and `fieldGain` times the atlas's texel at `uv`, which makes letters and icons.
    struct Vertex {
        Vec3 position{0};
        std::uint32_t color = 0;
        Vec2 corner{0};
        float cornerGain = 0, bias = 0;
        Vec2 uv{0};
        float fieldGain = 0;
    };

    enum class Kind {
        /// No texture is read, which matters over large areas without a graphics card.
        SHAPES,
        /// Fields of one page of the atlas, and small shapes among them.
        FIELDS,
        PICTURE,
        MODELS,
    };

    struct Batch {
        Kind kind = Kind::SHAPES;
        int page = 0;
        std::shared_ptr<const Texture> picture;
        /// In `Screen` space.
        Rect clip;
        /// Into `indices`, or for models into `objects`.
        size_t first = 0, count = 0;
    };

    void Clear() {
        vertices.clear();
        indices.clear();
        objects.clear();
        batches.clear();
        coversScreen = false;
    }

    /// In the world.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Object*> objects;
    std::vector<Batch> batches;
    /// Nothing that is drawn before this list can be seen.
    bool coversScreen = false;
};

} // namespace engine
