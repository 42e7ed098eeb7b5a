/*
 * Activates the holder for the last awarded character's theme and remembers it, so that a repeat
 * of the theme needs no new search.
 */
#include "ui/effects/cUiConfetti.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"

using namespace engine;

void cUiConfetti::Play() {
    if (m_EffectHolders.empty()) {
        Log::Error("[cCharacterUnlockScreen] Please assign the 'confetti' effects!");
        return;
    }
    const auto* awarded = Hub()->m_CharacterManager->GetLastAwardedCharacter();
    const eEnvironmentThemes theme = awarded ? awarded->m_Theme : eEnvironmentThemes::SNOW;
    // After a fallback, the remembered theme is the first holder's own, so a theme without a
    // holder is searched for again on the next Play.
    if (theme != m_LastEffect.m_Theme || !m_LastEffect.m_Holder) {
        HideAll();
        const auto match = std::ranges::find(m_EffectHolders, theme, &sEffectHolder::m_Theme);
        m_LastEffect = match != m_EffectHolders.end() ? *match : m_EffectHolders.front();
    }
    m_LastEffect.m_Holder->SetActive(true);
}

void cUiConfetti::Stop() {
    HideAll();
    m_LastEffect = {};
    // Being disabled here lets the next enabling start the confetti again through OnEnable.
    SetEnabled(false);
}

void cUiConfetti::HideAll() {
    for (const sEffectHolder& effect : m_EffectHolders)
        effect.m_Holder->SetActive(false);
}
