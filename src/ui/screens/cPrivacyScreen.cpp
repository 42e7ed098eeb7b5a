/*
 * Registers the page with the hub, then scales it by the smaller of the two ratios so that both
 * sides fit: 1280 by 1136 gives 2 and 1, hence 1.
 */
#include "ui/screens/cPrivacyScreen.h"

#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "ui/cGetUIReferenceRes.h"

void cPrivacyScreen::OnCreate() {
    Hub()->m_PrivacyScreen = this;
}

void cPrivacyScreen::OnStart() {
    cGetUIReferenceRes::GetReferenceResolution(m_CanvasScale);
    m_NewScale.x = m_CanvasScale.x / m_InitialResScale.x;
    m_NewScale.y = m_CanvasScale.y / m_InitialResScale.y;
    const float scale = std::min(m_NewScale.x, m_NewScale.y);
    GetObject().SetLocalScale({scale, scale, 1});
}
