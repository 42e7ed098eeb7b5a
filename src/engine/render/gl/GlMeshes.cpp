/*
 * Copies a mesh into static GL buffers, one set for what is seen and one for its shadow, and draws
 * either with instancing. The constructor fixes the vertex attributes, while the instance
 * attributes are pointed anew at each draw into the array buffer that the caller has bound. That
 * buffer holds whole MeshInstance records for shadows too, which read only the rows.
 */
#include "engine/render/gl/GlMeshes.h"

namespace engine {
namespace {

/// As the vertex shaders lay them out.
enum Location : GLuint { POSITION, NORMAL, COLOR, STYLE, ROWS, INSTANCE_COLOR = ROWS + 3, TOP, BOTTOM };

void FeedFromInstances(GLuint location, GLenum type, size_t first, size_t offset) {
    // OpenGL ES 3.0 has no draw call with a base instance, so the offset does that work: first =
    // 10 skips ten records.
    GlAttribute(location, 4, type, sizeof(MeshInstance), first * sizeof(MeshInstance) + offset);
    glVertexAttribDivisor(location, 1);
}

void FeedRows(size_t first) {
    // The rows take three locations in a row, which is why INSTANCE_COLOR is ROWS + 3.
    for (GLuint row = 0; row < 3; ++row)
        FeedFromInstances(ROWS + row, GL_FLOAT, first, row * sizeof(Vec4));
}

} // namespace

GlMesh::GlMesh(std::shared_ptr<const Mesh> mesh) : m_Mesh(std::move(mesh)) {
    // The layout comes first, since it records the index buffer that is bound while it is current.
    glBindVertexArray(m_Visible.layout);
    GlUpload(GL_ELEMENT_ARRAY_BUFFER, m_Visible.indices, m_Mesh->indices, GL_STATIC_DRAW);
    GlUpload(GL_ARRAY_BUFFER, m_Visible.vertices, m_Mesh->vertices, GL_STATIC_DRAW);
    GlAttribute(POSITION, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    GlAttribute(NORMAL, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    GlAttribute(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    GlAttribute(STYLE, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, style));

    glBindVertexArray(m_Shadow.layout);
    GlUpload(GL_ELEMENT_ARRAY_BUFFER, m_Shadow.indices, m_Mesh->shadowIndices, GL_STATIC_DRAW);
    GlUpload(GL_ARRAY_BUFFER, m_Shadow.vertices, m_Mesh->shadowPoints, GL_STATIC_DRAW);
    GlAttribute(POSITION, 3, GL_FLOAT, sizeof(Vec3), 0);
    glBindVertexArray(0);
}

void GlMesh::DrawSection(const Mesh::Section& section, int indices, size_t first, size_t count) const {
    glBindVertexArray(m_Visible.layout);
    FeedRows(first);
    FeedFromInstances(INSTANCE_COLOR, GL_UNSIGNED_BYTE, first, offsetof(MeshInstance, color));
    FeedFromInstances(TOP, GL_UNSIGNED_BYTE, first, offsetof(MeshInstance, top));
    FeedFromInstances(BOTTOM, GL_UNSIGNED_BYTE, first, offsetof(MeshInstance, bottom));
    // GL wants bytes here: a section that starts at index 300 starts at byte 1200.
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, GlOffset(section.firstIndex * sizeof(uint32_t)),
                            static_cast<GLsizei>(count));
}

void GlMesh::DrawShadow(size_t first, size_t count) const {
    glBindVertexArray(m_Shadow.layout);
    FeedRows(first);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(m_Mesh->shadowIndices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
}

} // namespace engine
