/*
 * Gives the parent one holder with a model for each theme, and registers each model with its theme
 * in the confetti component.
 */
#include "scenes/pages/Confetti.h"

#include "engine/core/EnumName.h"
#include "engine/render/Model.h"
#include "scenes/pages/Widget.h"
#include "ui/effects/cUiConfetti.h"

using namespace engine;

cUiConfetti& AddConfetti(const Widget& parent) {
    constexpr float CANVAS_UNITS_PER_UNIT = 100;
    Object& holder = parent.ModelHolder(At::Centre(0, 120, 0), CANVAS_UNITS_PER_UNIT);
    auto& confetti = holder.Add<cUiConfetti>();
    confetti.SetEnabled(false);
    for (const eEnvironmentThemes theme : ALL_THEMES) {
        Object& effect = AddModel(holder, fmt::format("effects/{}/confetti", LowerEnumName(theme)));
        // With every effect inactive and the component disabled, nothing plays until other code
        // starts it.
        effect.SetActive(false);
        confetti.m_EffectHolders.push_back({theme, effect});
    }
    return confetti;
}
