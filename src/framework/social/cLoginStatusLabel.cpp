/*
 * Polls the service through AskService and rewrites the caption only when the answer changes, so
 * text set from outside stays until then.
 */
#include "framework/social/cLoginStatusLabel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"

using namespace engine;

namespace Vantor::VQSocial {

void cLoginStatusLabel::SetupDefault() {
    SetText(m_NotLoggedInText);
    m_IsLoggedIn = false;
}

void cLoginStatusLabel::ForceImmediateRefresh() {
    // A full timer makes the OnUpdate below ask at once.
    m_Timer = m_CheckFrequency;
    OnUpdate();
}

void cLoginStatusLabel::SetText(const std::string& text) const {
    for (const Ref<Text>& label : {m_RichLoginTextComponent, m_PlainLoginTextComponent})
        if (label)
            label->SetText(text);
}

void cLoginStatusLabel::Begin(const char* noTextError) {
    if (!m_RichLoginTextComponent && !m_PlainLoginTextComponent) {
        Log::Error("{}", noTextError);
        return;
    }
    // Caption and flag must agree first, since a logged-out answer writes nothing.
    SetupDefault();
    ForceImmediateRefresh();
}

void cLoginStatusLabel::OnUpdate() {
    m_Timer += Time::Delta();
    const std::optional<bool> loggedIn = m_Timer >= m_CheckFrequency ? AskService() : std::nullopt;
    // The timer stays full, so the next frame asks again.
    if (!loggedIn)
        return;
    m_Timer = 0;
    if (std::exchange(m_IsLoggedIn, *loggedIn) != *loggedIn)
        SetText(*loggedIn ? m_LoggedInText : m_NotLoggedInText);
}

} // namespace Vantor::VQSocial
