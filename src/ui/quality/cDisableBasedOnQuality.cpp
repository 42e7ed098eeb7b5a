/*
 * A single check at creation, by the order of the enum's values; later quality changes go
 * unnoticed.
 */
#include "ui/quality/cDisableBasedOnQuality.h"

#include "engine/core/Object.h"

void cDisableBasedOnQuality::OnCreate() {
    if (Hub()->m_CurrentQuality >= m_DisableBelow)
        return;
    if (m_ScriptToDisable)
        m_ScriptToDisable->SetEnabled(false);
    else
        GetObject().SetActive(false);
}
