#pragma once

#include "engine/core/Component.h"
#include "game/course/eEnvironmentThemes.h"

#include <vector>

/// Confetti in the theme of the character that was awarded last. It plays whenever the component becomes active.
class cUiConfetti final : public engine::Component {
public:
    struct sEffectHolder {
        eEnvironmentThemes m_Theme = eEnvironmentThemes::EMPTY;
        engine::Ref<engine::Object> m_Holder;
    };

    /// A theme without a holder of its own gets the first.
    void Play();
    /// Hides every holder and disables the component.
    void Stop();

    std::vector<sEffectHolder> m_EffectHolders;

private:
    void OnEnable() override { Play(); }
    void HideAll();

    sEffectHolder m_LastEffect;
};
