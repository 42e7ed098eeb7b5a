#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Panel;

/// A value chosen along the width of a rectangle. One that is not interactable is a progress bar.
class Slider final : public Control {
public:
    float Value() const { return m_Value; }
    /// Clamps to the range, rounds if `m_bWholeNumbers`, and announces a change.
    void SetValue(float value);
    /// The value's place in its range, 0..1.
    float Fraction() const { return InverseLerp(m_Min, m_Max, m_Value); }

    float m_Min = 0, m_Max = 1;
    bool m_bWholeNumbers = false;
    /// Filled up to the value.
    Ref<Panel> m_FillPanel;
    /// Anchored at the value, across its parent.
    Ref<RectTransform> m_Handle;
    Event<float> m_OnValueChanged;

private:
    void OnCreate() override { Show(); }
    void OnPress(Vec2 point) override { OnDrag(point); }
    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 point) override;

    void Show() const;

    float m_Value = 0;
};

} // namespace engine
