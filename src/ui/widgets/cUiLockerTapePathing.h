#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

#include <vector>

/// Flies its own object, a tape, from the page's tape icons into a television or back. It is hidden between flights.
class cUiLockerTapePathing final : public engine::Component {
public:
    enum class eLockerTapeState { NONE, PLAYING, FINISHED };

    /// One point of a path. The curves belong to the stretch that ends here, and may overshoot.
    struct TapeAnimationNode {
        bool m_SpawnFromCollectedTapes = false;
        bool m_IsTvPosition = false;
        /// Gives the position when neither flag does.
        engine::Ref<engine::Object> m_RectTransform{};
        /// In the world; worked out for each flight.
        engine::Vec3 m_Position{0};
        engine::Vec3 m_Rotation{0};
        engine::Vec3 m_Scale{1};
        /// Seconds to get here. The first node's is where the first stretch's timer starts.
        float m_Duration = 1;
        engine::Curve m_MovementCurve{}, m_RotationCurve{}, m_ScaleCurve{};
    };

    void PlayInsertAnimation(int selectedTvIndex) { Play(false, selectedTvIndex); }
    void PlayEjectAnimation(int selectedTvIndex) { Play(true, selectedTvIndex); }
    /// Also in the frame after it has arrived.
    bool IsPlaying() const { return m_State != eLockerTapeState::NONE; }

    /// From left to right.
    std::vector<engine::Ref<engine::Object>> m_CollectedTapes;
    std::vector<engine::Ref<engine::Object>> m_Televisions;
    std::vector<TapeAnimationNode> m_TapeInsertingNodes, m_TapeEjectingNodes;

private:
    void OnUpdate() override;
    void Play(bool ejecting, int selectedTvIndex);
    void Advance();
    engine::Vec3 FindSpawnPoint() const;
    std::vector<TapeAnimationNode>& Path() { return m_Ejecting ? m_TapeEjectingNodes : m_TapeInsertingNodes; }

    eLockerTapeState m_State = eLockerTapeState::NONE;
    /// The node that the tape is moving to.
    size_t m_NodesIndex = 1;
    float m_Timer = 0;
    bool m_Ejecting = false;
};
