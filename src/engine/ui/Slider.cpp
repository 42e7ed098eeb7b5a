#include "engine/ui/Slider.h"

#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) {
    value = Clamp(m_bWholeNumbers ? Round(value) : value, m_Min, m_Max);
    const bool changed = std::exchange(m_Value, value) != value;
    Show();
    if (changed)
        m_OnValueChanged.Raise(value);
}

void Slider::OnDrag(Vec2 point) {
    // The handle's parent is its track, which may be shorter than the area that takes touches.
    const RectTransform& track = m_Handle ? *m_Handle->GetObject().Parent()->Get<RectTransform>() : GetRectTransform();
    const Rect span = track.LocalRect();
    SetValue(Lerp(m_Min, m_Max, InverseLerp(span.min.x, span.max.x, track.ScreenToLocal(point).x)));
}

void Slider::Show() const {
    if (m_FillPanel)
        m_FillPanel->m_Fill = Fraction();
    if (m_Handle)
        m_Handle->SetAnchors({Fraction(), m_Handle->AnchorMin().y}, {Fraction(), m_Handle->AnchorMax().y});
}

} // namespace engine
