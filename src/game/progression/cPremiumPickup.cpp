/*
 * Swaps the model in the blister pack for the character on offer, starting an offer if none is
 * current. The old model goes first, so without an offer the pack stays empty.
 */
#include "game/progression/cPremiumPickup.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/DisplayModels.h"
#include "game/progression/cPremiumPickupManager.h"

void cPremiumPickup::UpdatePickup() {
    DisplayModels::Remove(m_Character);
    const int offer = Hub()->m_PremiumPickupManager->GetOrCreateOfferIndex();
    if (offer < 0) {
        engine::Log::Error("Premium Pickup has no current offer");
        return;
    }
    m_Character = DisplayModels::FillBlisterPack(*m_BlisterBox, *m_CharacterHolder, offer);
}
