/*
 * Turns each decimal digit into a sprite tag of its own: an m_nLevel of 11 gives sprite 1, then
 * sprite 2.
 */
#include "ui/effects/cInGameLevelTextHelper.h"

#include "engine/text/Text.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"

void cInGameLevelTextHelper::OnEnable() {
    std::string sprites;
    for (const char digit : std::to_string(Hub()->m_GameManager->m_RunData->m_nLevel + 1))
        sprites += fmt::format("<sprite={}>", digit);
    m_Text->SetText(sprites);
}
