/*
 * ShowOffer swaps the model in the blister pack and the name above it whenever the roster index
 * changes, and empties both for a negative index.
 */
#include "ui/screens/OfferPack.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/DisplayModels.h"
#include "game/progression/cCharacterManager.h"

void OfferPack::ShowOffer(int rosterIndex) {
    // The stored index starts out empty, which equals no int, so even a first call with -1 gets
    // through and hides the box.
    if (rosterIndex == m_CurrentModelIndex)
        return;
    m_CurrentModelIndex = rosterIndex;
    DisplayModels::Remove(m_Character);
    m_BlisterBox->SetActive(rosterIndex >= 0);
    if (rosterIndex < 0) {
        engine::Log::Info("[cGachaPremium] There is no more premium characters to be unlocked! (index == -1)");
        m_WindowTitle->SetText("");
        return;
    }
    m_Character = DisplayModels::FillBlisterPack(*m_BlisterBox, *m_CharacterHolder, rosterIndex);
    m_WindowTitle->SetText(Hub()->m_CharacterManager->GetCharacterName(rosterIndex));
}
