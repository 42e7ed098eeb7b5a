#pragma once

#include "engine/core/Template.h"

/// The six effects that follow a rider in one theme.
class cEffectsHolder final : public engine::Component {
public:
    engine::Template m_Effect_Trail;
    engine::Template m_Effect_Wake;
    engine::Template m_Effect_Grind;
    engine::Template m_Effect_Landing;
    engine::Template m_Effect_Contrails;
    engine::Template m_Effect_Speedlines;
};
