#pragma once

#include "engine/core/Component.h"

namespace engine {
class ClipPlayer;
class MeshRenderer;
} // namespace engine

/// Sits on the root of every character model, and names the parts of it that the game handles.
class cPlayerSetup final : public engine::Component {
public:
    engine::Ref<engine::ClipPlayer> m_Animation;
    /// A board hangs under this, at local rotation (90, 0, 0).
    engine::Ref<engine::Object> m_SnowboardHolder;
    /// Draws the body, which the fire tints.
    engine::Ref<engine::MeshRenderer> m_CharacterRenderer;
    /// What the flames follow.
    engine::Ref<engine::Object> m_BodyBone;
};
