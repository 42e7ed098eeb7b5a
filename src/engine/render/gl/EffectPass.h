#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/render/gl/MeshPass.h"

namespace engine {

/// Turns flat particles and trails into coloured triangles, and draws them all in one call, in the order gathered.
class EffectPass {
public:
    explicit EffectPass(FrameStats& stats);

    void Clear();
    bool IsEmpty() const { return m_Indices.empty(); }
    /// Particles that are meshes go to `meshes`.
    void Add(const ParticleSystem& system, const View& view, MeshPass& meshes);
    void Add(const Trail& trail, const View& view);
    void Draw(const View& view);

private:
    struct Vertex {
        Vec3 position;
        /// Premultiplied, which lets what adds light share a call with what covers.
        glm::u8vec4 color;
    };

    /// A particle as it is now, in the world.
    struct Sprite {
        Vec3 position;
        Vec3 velocity;
        float size;
        Color color;
    };

    void AddFlat(const Sprite& sprite, const ParticleSystem::Particle& particle, const ParticleSettings& settings,
                 const View& view);
    void AddVertex(Vec3 position, Color color, bool additive);

    FrameStats& m_Stats;
    GlProgram m_Program;
    GlVertexArray m_Layout;
    GlBuffer m_VertexBuffer;
    GlBuffer m_IndexBuffer;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

} // namespace engine
