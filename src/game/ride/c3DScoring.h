#pragma once

#include "engine/core/Template.h"
#include "engine/math/Curve.h"
#include "game/ride/cScoreManager.h"

#include <string>
#include <vector>

class cPlayerController;

namespace engine {
class WorldText;
}

/// The scores that rise above the rider, from a fixed pool of texts. Those that come in long runs, tiles and rails,
/// add up in one text that follows the rider; any other gets a text of its own that floats away.
class c3DScoring final : public engine::Component {
public:
    class PopupText {
    public:
        explicit PopupText(engine::Ref<engine::WorldText> text) : m_Text(text) {}

        /// Activating starts its life anew.
        void SetActive(bool active);
        bool IsActive() const;
        /// Where it floats from; forgets how far it has come.
        void SetPosition(engine::Vec3 position);
        void SetLifeTime(float seconds) { m_MaxLifeTime = seconds; }
        void SetupMovement(engine::Vec2 direction, float speed, const engine::Curve& speedCurve);
        void Advance(float step);

        engine::Ref<engine::WorldText> m_Text;
        engine::Vec3 m_OriginalWorldPosition{0};
        int m_Score = 0;
        bool m_MoveInWorldSpace = true;
        bool m_IsAccumulator = false;
        engine::Curve m_ScaleCurve;

    private:
        engine::Vec3 m_TotalDisplacement{0};
        float m_MaxLifeTime = 1;
        float m_LifeTime = 0;
        float m_Speed = 0;
        engine::Vec3 m_MoveDirection{0};
        engine::Curve m_SpeedCurve;
    };

    void ShowScore(int value, cScoreManager::eScoreType type);

    // Set in the scene

    /// Made when it is not set.
    engine::Ref<engine::Object> m_PoolHolder;
    engine::Template m_PopupTemplate;
    int m_Size = 20;
    bool m_AccumulatingScores = true;
    /// A free text stays where it appeared, instead of following the rider.
    bool m_MoveInWorldSpace = true;
    float m_LifeTime = 1;
    /// From the rider: x along the camera's right, y up, z along the camera's forward.
    engine::Vec3 m_SpawnOffset{0, 1, 0};
    engine::Vec2 m_MoveDirection{0, 1};
    float m_MovementSpeed = 3;
    engine::Curve m_SpeedOverLifeCurve;
    engine::Curve m_ScaleOverLifeCurve;

private:
    // Rails and fire share the one entry that adds up; the ring of free entries follows it.
    static constexpr int m_GrindrailIndex = 0;
    static constexpr int m_OnFireIndex = 0;
    static constexpr int m_NonReservedIndex = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    PopupText CreatePopup(engine::Vec3 cameraForward) const;
    void AddAccumulatingScore(int value, int index);
    void Show(PopupText& popup, int score);
    int GetNextIndex();
    engine::Vec3 GetTargetWorldPosition() const;

    engine::Ref<cPlayerController> m_Player;
    engine::Vec3 m_ActualOffset{0};
    std::vector<PopupText> m_TextList;
    int m_NonReservedCurrentIndex = m_NonReservedIndex;
    std::string m_StringBuilder;
};
