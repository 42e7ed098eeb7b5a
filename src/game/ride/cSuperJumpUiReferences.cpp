/*
 * Hands the super jump's page to the jump manager and readies its widgets at creation.
 */
#include "game/ride/cSuperJumpUiReferences.h"

#include "engine/render/Material.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cJumpManager.h"
#include "ui/effects/cUiConfetti.h"
#include "ui/hud/MeterZones.h"

void cSuperJumpUiReferences::OnCreate() {
    Hub()->m_JumpManager->m_UiReferences = this;
    // Cloned so that changes stay off the original material.
    m_MeterZonesMaterial = m_MeterZonesRenderer->m_Material->Clone();
    m_MeterZonesRenderer->m_Material = m_MeterZonesMaterial;
    m_Confetti->Stop();
}
