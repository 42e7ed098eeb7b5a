#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Material;
class MeshRenderer;
} // namespace engine

/// Runs a wrapping clock in a property of one picture's or one renderer's own material.
class cMaterialTimeProperty final : public engine::Component {
public:
    void SetupImageMaterial();
    /// Keeps the material that is being driven, unless `bForceChange` asks for the renderer's present one.
    void SetupRendererMaterial(bool bForceChange);

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::MeshRenderer> m_Renderer;
    std::string m_PropertyName = "_MaterialTime";
    float m_TimeMax = 1;
    float m_CurrentTime = 0;
    float m_TimeMultiplier = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::shared_ptr<engine::Material> m_MaterialInstance;
    int m_MaterialPropertyNameID = -1;
};
