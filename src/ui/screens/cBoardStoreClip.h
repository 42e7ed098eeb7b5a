#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Material;
class RectTransform;
} // namespace engine

/// Tells the boards' material where the top edge of its own rectangle lies: "_ClipHeight" runs from -1 at the foot of
/// the canvas to 1 at its head, and "_ClipSoftness" says how sharply a shader should cut there.
class cBoardStoreClip final : public engine::Component {
public:
    /// Its height moves the edge; may be empty.
    engine::Ref<engine::RectTransform> m_ParentTransform;
    std::shared_ptr<engine::Material> m_SnowboardMtl;
    /// Of the cut, in canvas units.
    float m_ClipWidth = 0.5f;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<engine::RectTransform> m_CanvasTransform;
};
