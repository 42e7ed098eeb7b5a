#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class cEnvironmentEffectsHolder;
class cJumpManager;

namespace engine {
class Camera;
}

/// The game's orthographic camera. On the course it follows the rider at a fixed offset; in the super jump it
/// moves between the jump's three anchors. It carries the theme's weather in front of the lens.
class cCameraManager final : public engine::Component {
public:
    enum class eCameraState {
        DEFAULT,
        SUPER_JUMP_DEFAULT,
        SUPER_JUMP_STUNTING,
        SUPER_JUMP_ANGLING,
        SUPER_JUMP_INTERPOLATION,
        MOUNTAIN_INTRO,
    };

    void SetState(eCameraState newState);
    /// Blends to another view of the jump in `time` seconds. The anchors are taken `trailingOffset` from where
    /// they are, so that a camera that lags behind them does not leap.
    void InterpolateBetweenJumpStates(eCameraState nextState, float time, engine::Vec3 trailingOffset);
    void SetFollowTarget(engine::Ref<engine::Object> target) { m_Target = target; }
    void DetatchTarget() { m_Target = nullptr; }
    engine::Vec3 GetVelocity() const { return m_Velocity; }
    void LookAtTarget();
    /// Sizes are those for a screen no taller than 16:9; the view's widening for a taller one is kept.
    void SetOrthoSize(float size);
    /// Shows the present theme's weather, in one of its variants.
    void UpdateEnvironmentEffects();

    engine::Ref<engine::Camera> m_Camera;
    eCameraState m_State = eCameraState::DEFAULT;
    /// Without a target the camera holds still.
    engine::Ref<engine::Object> m_Target;

    // On the course.
    engine::Vec3 m_Offset{10.0f, 10.0f, 10.0f};
    float m_OrthoSize = 7.0f;

private:
    static constexpr float m_SmoothDampTime = 0.1f;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void FollowRider();
    void MoveTowards(engine::Vec3 position, float smoothTime);
    void Interpolate(const cJumpManager& jump);
    void BlendToStunting(const cJumpManager& jump, float t);
    void BlendToAngling(const cJumpManager& jump, float t);
    void BlendToDefault(const cJumpManager& jump, float t);

    engine::Vec3 m_DefaultOffset{};
    engine::Vec3 m_DefaultLookDirection{};
    engine::Vec3 m_Velocity{};
    float m_ScreenWidening = 1.0f;

    eCameraState m_JumpInterpTargetState = eCameraState::SUPER_JUMP_DEFAULT;
    float m_InterpolationTimer = 0.0f;
    float m_InterpolationTotalTime = 0.0f;
    /// The running blend's trailing offset.
    engine::Vec3 m_StoredVector3{};

    engine::Ref<cEnvironmentEffectsHolder> m_EnvironmentEffects;
    engine::Ref<engine::Object> m_JumpEnvironmentEffects;
};
