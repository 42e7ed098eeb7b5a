#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/CoverageGrid.h"
#include "engine/render/gl/GlMeshes.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/View.h"

#include <map>
#include <optional>

namespace engine {

class MeshRenderer;

/// Gathers the meshes that a view sees, and draws those that are alike in one call.
class MeshPass {
public:
    explicit MeshPass(FrameStats& stats);

    /// Compiles a material's shader ahead of its first use.
    void WarmUp(const std::string& shader);
    /// Gathers a copy of a mesh without area as solid and as ground, and shaded too when the shader is drawn on
    /// ground, in an opaque material of the shader, and one shadow. A software renderer builds its code for a way of
    /// drawing when it first draws so, which takes many milliseconds; each blending would double that, and is left to
    /// its first use. Each program also holds on to some memory, so none is made that the world will not use.
    void AddRehearsal(const std::string& shader, bool onGround);
    void DropUnused() { m_Meshes.DropUnused(); }
    /// Once the shaders have been rehearsed, a program that is still missing would stall the frame that first needs it,
    /// and is a fault.
    void AllowCompiling(bool allowed) { m_bCompiles = allowed; }

    // Gathering

    void Clear();
    bool IsEmpty() const { return m_Items.empty(); }
    /// With `shadowed`, its ground takes shadows.
    void Add(const MeshRenderer& renderer, const View& view, bool shadowed);
    /// One copy in the default material, multiplied by `color`.
    void Add(const std::shared_ptr<const Mesh>& mesh, const Mat4& world, Color color, const View& view);
    /// The mean height of the ground gathered so far; empty when there is none.
    std::optional<float> GroundHeight() const;
    void AddShadow(const MeshRenderer& renderer, const View& view);
    /// Whether a shadow has been gathered.
    bool CastsShadows() const;
    /// After the last shadow: lets only the ground that one may reach look into the mask, which is its main cost.
    void FindShadedGround(const View& view);
    /// Ends the gathering.
    void Upload();

    // Drawing

    void DrawShadows(const View& view);
    void DrawOpaque(const View& view);
    void DrawTranslucent(const View& view) { DrawVisible(Stage::TRANSLUCENT, view); }

private:
    enum class Stage { SHADOW, GROUND, SOLID, TRANSLUCENT };

    /// What the instances of one draw call have in common.
    struct Batch {
        Stage stage;
        const Material* material;
        const GlMesh* mesh;
        const Mesh::Section* section;
        bool mirrored;
        bool shaded;

        auto operator<=>(const Batch&) const = default;
    };

    struct Item {
        Batch batch;
        float depth;
        size_t instance;
    };

    void AddSection(Batch batch, const Mat4& world, float depth, const PropertyBlock& overrides);
    /// Calls `draw` with each batch of the stage, and the range of its instances.
    template <class Draw>
    void ForEachBatch(Stage stage, Draw draw);
    void DrawVisible(Stage stage, const View& view);
    void UseMaterial(const Material& material, bool shaded, const View& view);
    const GlProgram& Program(const std::string& shader, bool forGround);

    FrameStats& m_Stats;
    GlMeshes m_Meshes;
    GlProgram m_ShadowProgram;
    /// By shader, for ground and for the rest. One that failed to compile is null.
    std::map<std::string, std::unique_ptr<GlProgram>> m_Programs[2];
    bool m_bCompiles = true;

    std::vector<Item> m_Items;
    std::vector<MeshInstance> m_Gathered;
    std::vector<MeshInstance> m_Sorted;
    GlBuffer m_InstanceBuffer;
    PropertyBlock m_CopyColor;
    /// Of the rehearsals gathered since the last `Clear`.
    std::shared_ptr<const Mesh> m_Nothing;
    std::vector<std::unique_ptr<Material>> m_RehearsalMaterials;
    /// In the shadow mask.
    CoverageGrid m_Shadows;
};

} // namespace engine
