#pragma once

#include "engine/core/Component.h"
#include "game/flow/cMasterManager.h"

/// Switches a component, or else its own object, off if it is created while the quality is below a level.
class cDisableBasedOnQuality final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Component> m_ScriptToDisable;
    cMasterManager::eQuality m_DisableBelow = cMasterManager::eQuality::LOW;

private:
    void OnCreate() override;
};
