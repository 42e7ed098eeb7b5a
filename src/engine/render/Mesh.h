#pragma once

#include "engine/math/Math.h"

#include <glm/gtc/type_precision.hpp>

#include <vector>

namespace engine {

/// How a face takes part in light and shadow.
enum class Surface {
    SOLID,      ///< Casts a shadow.
    GROUND,     ///< Takes shadows.
    TRANSLUCENT ///< Drawn last, blended.
};

/// Fractions from 0 to 1, as a vertex holds them.
inline glm::u8vec4 ToBytes(Vec4 fractions) {
    return {glm::clamp(fractions, 0.0f, 1.0f) * 255.0f + 0.5f};
}

struct MeshVertex {
    Vec3 position;
    glm::i8vec4 normal;
    glm::u8vec4 color;
    glm::u8vec4 style; ///< Share of "_Top", share of "_Bottom", checker, glow.
};

/// Triangles in memory, shared by every copy of a model. They never change once built.
struct Mesh {
    /// The run of indices that has one surface and one material slot.
    struct Section {
        int slot = 0;
        Surface surface = Surface::SOLID;
        int firstIndex = 0;
        int indexCount = 0;
        /// How many of the last indices are detail, which the lowest quality level leaves out.
        int detailCount = 0;
    };

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Section> sections;

    /// A plainer version, without small details, that is drawn to make the shadow.
    std::vector<Vec3> shadowPoints;
    std::vector<uint32_t> shadowIndices;

    /// The box around everything.
    Vec3 centre{0.0f};
    Vec3 halfSize{0.0f};
};

} // namespace engine
