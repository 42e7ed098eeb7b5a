#include "ui/widgets/cButtonLook.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "ui/cPage.h"

using namespace engine;

namespace {

// In seconds. A face sinks at once, so that even the briefest tap shows.
constexpr float RISE_TIME = 0.12f;
constexpr float GREYING_TIME = 0.15f;
/// The part of the lip that a pressed face covers.
constexpr float TRAVEL = 0.8f;

} // namespace

void cButtonLook::OnEnable() {
    m_Page = GetObject().GetInParents<cPage>();
    m_fDepth = 0;
    m_Group->m_Greyness = 0;
    Show();
}

void cButtonLook::OnLateUpdate() {
    const float step = Time::UnscaledDelta();
    m_fDepth = m_Button->IsHeld() ? 1 : MoveTowards(m_fDepth, 0, step / RISE_TIME);
    if (!m_Page || !m_Page->IsInTransition())
        m_Group->m_Greyness = MoveTowards(m_Group->m_Greyness, m_Button->IsInteractable() ? 0 : 1, step / GREYING_TIME);
    Show();
}

void cButtonLook::Show() const {
    const float sunk = m_fLip * TRAVEL * m_fDepth;
    m_Face->SetAnchoredPosition({0, m_fLip / 2 - sunk});
    if (m_Plate)
        m_Plate->m_Lip = m_fLip - sunk;
}
