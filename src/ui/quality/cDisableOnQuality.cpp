/*
 * Reads the quality once, at creation, applies the savings that the scene's flags ask for, and
 * then disables itself, as there is nothing to do per frame.
 */
#include "ui/quality/cDisableOnQuality.h"

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/cMasterManager.h"
#include "ui/effects/cMaterialTimeProperty.h"

using namespace engine;

void cDisableOnQuality::OnCreate() {
    const bool low = Hub()->m_CurrentQuality == cMasterManager::eQuality::LOW;
    // True on low as well, so the medium flag and the shadow flag cover both lower levels.
    const bool belowHigh = Hub()->m_CurrentQuality != cMasterManager::eQuality::HIGH;
    if ((low && m_bDisableOnLow) || (belowHigh && m_bDisableOnMedium))
        GetObject().SetActive(false);

    const Ref<MeshRenderer> renderer = GetObject().Get<MeshRenderer>();
    // Still runs when the object has just been switched off. The clock component stops only
    // together with a shader swap.
    if (low && renderer && !m_ShaderToSwap.empty()) {
        renderer->SharedMaterial()->m_Shader = m_ShaderToSwap;
        if (const Ref<cMaterialTimeProperty> clock = GetObject().Get<cMaterialTimeProperty>())
            clock->SetEnabled(false);
    }
    if (belowHigh && renderer && m_bDisableShadowsOnLowEnd) {
        renderer->m_CastsShadows = false;
        renderer->m_ReceivesShadows = false;
    }
    SetEnabled(false);
}
