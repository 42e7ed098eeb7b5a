#pragma once

#include "engine/core/Template.h"
#include "engine/math/Curve.h"
#include "game/course/eEnvironmentThemes.h"
#include "game/flow/cAudioManager.h"

#include <vector>

class cPlayerController;

/// The drop-off that starts every stage: a helicopter flies down, the rider jumps out, and it leaves.
/// Until the landing the player controller is disabled and this component moves the rider.
class cMountainIntro final : public engine::Component {
public:
    enum class eState { START, FLY_DOWN, HOVER, DROP_OFF, FLY_UP, END };

    struct ThemedHelicopter {
        eEnvironmentThemes m_Theme = eEnvironmentThemes::SNOW;
        engine::Template m_Helicopter;
    };

    /// The height of the rider's object when it is on the snow.
    static constexpr float LANDING_HEIGHT = 0.7f;

    /// Starts from the beginning, whatever was under way.
    void Enter();
    void Exit();
    /// Takes the model and the sounds of the course's current theme.
    void ReloadHelicopter();
    eState GetState() const { return m_State; }

    // Set in the scene. Times are seconds, and every curve runs over its state's progress.
    float m_FlyDownTime = 2.0f;
    float m_HoverTime = 1.0f;
    float m_DropOffTime = 1.5f;
    float m_FlyUpTime = 1.0f;
    engine::Ref<cPlayerController> m_Player;
    float m_PlayerStartSpeed = 3.0f;
    engine::Ref<engine::Object> m_Helicopter;
    /// The first one stands in for a theme that has none.
    std::vector<ThemedHelicopter> m_ThemedHelicopters;
    engine::Curve m_PlayerJumpHeightCurve;
    engine::Curve m_PlayerJumpPositionCurve;
    engine::Curve m_HeliDescendCurve; ///< Also the tilt on leaving.
    engine::Curve m_HeliLeaveMovementCurve;
    engine::Ref<engine::Object> m_PlayerHeliSeat;
    engine::Ref<engine::Object> m_HeliHighWaypoint;
    engine::Ref<engine::Object> m_HeliLowWaypoint;
    engine::Ref<engine::Object> m_HeliLeaveWaypoint;

private:
    void OnStart() override;
    void OnUpdate() override;

    void StartState(eState newState);
    float DurationOf(eState state) const;
    void Animate(float progress);
    void FlyBetween(const engine::Object& from, const engine::Object& to, float blend);
    void MoveJumpingRider(float progress);
    void PlayerLandIntro();

    eState m_State = eState::END;
    float m_Timer = 0.0f; ///< Left of the state.
    engine::Ref<engine::Object> m_HeliModel;
    engine::Vec3 m_PlayerLandPosition{0};
    float m_ZoomedCamSize = 0.0f;
    cAudioManager::eSound m_Rotor_Loop = cAudioManager::eSound::DROP_OFF_ROTOR_LOOP;
    cAudioManager::eSound m_Drop_Off_Impact = cAudioManager::eSound::DROP_OFF_IMPACT_SNOW;
};
