#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

#include <optional>
#include <span>
#include <vector>

class cGemsDisplay;
class cTapesDisplay;

/// A reward as a burst of particles: they pop out, wait in a row or a circle, then fly one by one to their counter and
/// hand the reward out as they arrive. Lengths are in the units of this component's object, and time is unscaled.
class cFreeGiftRewardAnimation final : public engine::Component {
public:
    enum class eState { NONE, START, UNPACK, WAIT, HOMING, FINISHED };
    enum class eRewardType { TAPE, GEM };

    /// Gems only count up on their display; tapes are given here. Even a reward of nothing flies one particle.
    void Play(int rewardCount);
    bool IsPlaying() const { return m_State != eState::NONE; }
    void CollectItem(int amount);
    void InitializePool();
    void HideAllGems();
    /// For tapes, the first empty slot.
    int CalculateFirstTargetIndex() const;
    void StartState(eState state);

    eRewardType m_RewardType = eRewardType::GEM;
    engine::Template m_GemTemplate;
    int m_GemPoolSize = 7;
    float m_fUnpackTime = 0.4f;
    float m_fWaitTime = 0.4f;
    float m_fHomingTime = 0.5f;
    /// Between one particle and the next.
    float m_fUnpackDelay = 0.1f;
    float m_fHomingDelay = 0.1f;
    engine::Ref<engine::Object> m_StartTransform;
    engine::Ref<engine::Object> m_WaitTransform;
    /// The gem counter, or the tape icons in order.
    std::vector<engine::Ref<engine::Object>> m_TargetTransform;
    engine::Curve m_UnpackPositionCurve, m_UnpackScaleCurve;
    engine::Curve m_HomingPositionCurve, m_HomingScaleCurve;
    /// Height over the place in the row, from 0 to 1.
    engine::Curve m_WaitHeightOffsetCurve;
    engine::Ref<cTapesDisplay> m_TapeDisplay;
    engine::Ref<cGemsDisplay> m_GemsDisplay;
    float m_fScaleBonus = 1;

private:
    struct cRewardParticle {
        /// Counts down and answers the progress, or nothing while the particle waits its turn.
        std::optional<float> Advance(float phaseTime);

        engine::Ref<engine::Object> m_Transform;
        engine::Vec3 m_WaitPosition{0};
        engine::Vec3 m_TargetPosition{0};
        float m_fTimer = 0;
    };

    /// More particles than this wait in a circle.
    static constexpr int m_nCircularThreshold = 6;
    /// The row's greatest half-width, and the circle's radius.
    static constexpr float m_fMaxWidth = 3.25f;

    void OnCreate() override { InitializePool(); }
    void OnUpdate() override;
    void OnDisable() override;

    void StartBurst();
    void StartUnpack();
    void StartHoming();
    void UpdateUnpack();
    void UpdateHoming();
    void Fly(const cRewardParticle& particle, float t) const;
    void Arrive(const cRewardParticle& particle);
    engine::Vec3 PlaceOf(const engine::Object& object) const;
    std::span<cRewardParticle> Burst() { return std::span(m_GemPool).first(m_PlayCount); }

    eState m_State = eState::NONE;
    std::vector<cRewardParticle> m_GemPool;
    int m_PlayCount = 0;
    float m_fStateTimer = 0;
    int m_nStoreItemsTotalCount = 0;
    int m_nStoreItemsGiven = 0;
    bool m_bRefreshForStore = false;
};
