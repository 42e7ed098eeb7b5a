#pragma once

#include "engine/animation/Animatable.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"

namespace engine {

struct Mesh;

/// Shows meshes while it is enabled. `BuildModel` makes these: one for each node with shapes, or one for a whole
/// skin. Renderers that share a mesh and a material are drawn together.
class MeshRenderer final : public Component, public Registry<MeshRenderer>, public Animatable {
public:
    /// A mesh, and the object that it moves and hides with.
    struct Piece {
        std::shared_ptr<const Mesh> mesh;
        Ref<Object> node;
    };

    MeshRenderer();

    /// By slot, and never empty. A slot beyond the list takes the last material.
    const std::vector<MaterialPtr>& SharedMaterials() const { return m_Materials; }
    const MaterialPtr& SharedMaterial() const { return m_Materials.front(); }
    void SetMaterials(std::vector<MaterialPtr> materials);
    /// For every slot.
    void SetMaterial(MaterialPtr material) { SetMaterials({std::move(material)}); }
    /// The first slot's material, which the first call replaces by a copy that is this renderer's alone.
    const MaterialPtr& OwnMaterial();

    /// Copies "_Top", "_Bottom" and "_Color" to stand over the material's. Unlike an own material, it costs nothing.
    void SetPropertyBlock(const PropertyBlock& block) { m_Overrides = block; }
    const PropertyBlock& Overrides() const { return m_Overrides; }

    /// "color", "alpha", or a value of its own material such as "_Shine".
    bool SetAnimated(std::string_view property, const Vec4& value) override;

    std::vector<Piece> m_Pieces;
    bool m_CastsShadows = true;
    /// At the lowest quality level only these cast shadows: some, such as a rider's, are how a player reads height.
    bool m_CastsShadowsAtLow = false;
    bool m_ReceivesShadows = true;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    std::vector<MaterialPtr> m_Materials;
    bool m_OwnsMaterial = false;
    PropertyBlock m_Overrides;
};

} // namespace engine
