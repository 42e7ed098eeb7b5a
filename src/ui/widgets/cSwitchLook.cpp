/*
 * Reads the switch's state from its label alone, by comparing it with the localised word for on,
 * and moves the knob, the label and the track's colour to match.
 */
#include "ui/widgets/cSwitchLook.h"

#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "platform/localisation/Localisation.h"

using namespace engine;

namespace {

constexpr float SLIDE_TIME = 0.12f;

} // namespace

void cSwitchLook::OnLateUpdate() {
    const float target = m_State->GetText() == platform::Localisation::Get("UI/General/On") ? 1 : 0;
    // Jumps on the first update after enabling and for as long as the label is empty, so the knob
    // does not slide while the label is still being filled in.
    m_fPosition = m_bSettled ? MoveTowards(m_fPosition, target, Time::UnscaledDelta() / SLIDE_TIME) : target;
    m_bSettled = !m_State->GetText().empty();

    const Vec2 track = m_Track->GetRectTransform()->Size();
    const float side = SmoothStep(-1, 1, m_fPosition);
    // On a track of 100 by 40 the knob travels from -30 to 30.
    m_Knob->SetAnchoredPosition({side * (track.x - track.y) / 2, 0});
    m_State->GetRectTransform()->SetAnchoredPosition({-side * m_Knob->Size().x / 2, 0});
    m_Track->m_Color = Lerp(m_OffColor, m_OnColor, m_fPosition);
}
