#pragma once

#include "engine/core/Component.h"
#include "game/course/cTrigger.h"

namespace engine {
class ClipPlayer;
}

/// Ground that looks solid until the rider comes near, then falls away. To the rider it is a hole all along.
class cGroundCrumbling final : public engine::Component, public ITriggerable {
public:
    /// Arms a freshly placed tile, and puts a reused model back into its unbroken pose.
    bool RegisterTrigger(engine::Vec3 worldPosition, bool generatingToRight) override;
    /// Disarms a tile that is leaving the course.
    void UnregisterTrigger();
    void Trigger() override;

private:
    void OnCreate() override;

    cTrigger m_Trigger;
    engine::Ref<engine::ClipPlayer> m_Animation;
    /// Hidden on placing; the clip shows it.
    engine::Ref<engine::Object> m_EffectsHolder;
};
