#pragma once

#include "engine/core/Component.h"
#include "game/course/eEnvironmentThemes.h"

/// A theme's weather on the course, in three variants. The camera carries it.
class cEnvironmentEffectsHolder final : public engine::Component {
public:
    /// Shows one variant, by chance.
    void RandomiseFX();

    eEnvironmentThemes m_Theme = eEnvironmentThemes::EMPTY;
    engine::Ref<engine::Object> m_DefaultFX;
    engine::Ref<engine::Object> m_EnvironmentFX_1;
    engine::Ref<engine::Object> m_EnvironmentFX_2;
    engine::Ref<engine::Object> m_EnvironmentFX_3;
};
