/*
 * Counts down one phase at a time, and each flip reloads the timer with the new phase's length.
 */
#include "ui/effects/cUiBlink.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"

using namespace engine;

void cUiBlink::OnEnable() {
    if (!m_Text)
        m_Text = GetObject().Get<Text>();
    SetDisplaying(true);
}

void cUiBlink::OnUpdate() {
    m_fTimer -= Time::UnscaledDelta();
    if (m_fTimer <= 0)
        SetDisplaying(!m_bIsDisplaying);
}

void cUiBlink::SetDisplaying(bool displaying) {
    m_bIsDisplaying = displaying;
    // Only the text is switched off, not its object, so OnUpdate keeps running and can show it
    // again.
    m_Text->SetEnabled(displaying);
    m_fTimer = displaying ? m_fDisplayTime : m_fBlinkTime;
}
