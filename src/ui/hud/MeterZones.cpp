/*
 * Scales the material's shares to a dial of 90: a _GreenMax of 0.8 starts the green arc at 72.
 */
#include "ui/hud/MeterZones.h"

#include "engine/ui/Ring.h"

void MeterZones::OnLateUpdate() {
    constexpr float DIAL = 90;
    m_Green->m_From = DIAL * m_Material->GetFloat("_GreenMax");
    m_Green->m_To = DIAL;
    m_Gold->m_From = DIAL * (1 - m_Material->GetFloat("_YellowMax"));
    m_Gold->m_To = DIAL * m_Material->GetFloat("_YellowMin");
}
