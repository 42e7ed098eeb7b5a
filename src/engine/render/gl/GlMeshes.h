#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlHandle.h"

#include <memory>
#include <unordered_map>

namespace engine {

/// What the vertex shaders are told about one copy of a mesh.
struct MeshInstance {
    /// The upper three rows of its world matrix.
    Vec4 rows[3];
    glm::u8vec4 color, top, bottom;
};

/// A mesh in GL's buffers.
class GlMesh {
public:
    explicit GlMesh(std::shared_ptr<const Mesh> mesh);

    /// Both draw `count` instances from the bound array buffer, starting with its `first`; of a section, its first
    /// `indices`.
    void DrawSection(const Mesh::Section& section, int indices, size_t first, size_t count) const;
    void DrawShadow(size_t first, size_t count) const;

    const Mesh& Source() const { return *m_Mesh; }
    bool IsOrphaned() const { return m_Mesh.use_count() == 1; }

private:
    struct Geometry {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    /// Held so that no other mesh can take its address.
    std::shared_ptr<const Mesh> m_Mesh;
    Geometry m_Visible;
    Geometry m_Shadow;
};

/// The GL copies of meshes, made when first drawn.
class GlMeshes {
public:
    const GlMesh& Get(const std::shared_ptr<const Mesh>& mesh) {
        return m_Copies.try_emplace(mesh.get(), mesh).first->second;
    }

    void DropUnused() {
        std::erase_if(m_Copies, [](const auto& entry) { return entry.second.IsOrphaned(); });
    }

private:
    std::unordered_map<const Mesh*, GlMesh> m_Copies;
};

} // namespace engine
