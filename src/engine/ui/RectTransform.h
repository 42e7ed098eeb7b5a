#pragma once

#include "engine/animation/Animatable.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Gives an object a rectangle, anchored in the rectangle of its parent. The pivot is the object's own origin, and
/// the anchored position is only another reading of its local position, so moving or reparenting the object is safe.
/// Clips can drive "anchored", "size" and "slide" (the anchored position in fractions of the size).
class RectTransform final : public Component, public Animatable {
public:
    /// A new child of `parent` with a rectangle.
    static RectTransform& Create(std::string name, Object& parent, const Layout& layout);

    void SetLayout(const Layout& layout);
    Layout GetLayout() const { return {m_AnchorMin, m_AnchorMax, AnchoredPosition(), m_SizeDelta, m_Pivot}; }

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    /// Keeps the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 AnchoredPosition() const;
    /// Leaves the local z alone.
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredPosition3D(Vec3 position);

    /// The size beyond the span of the anchors: the size itself when they are together.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const;
    /// In the object's own space.
    Rect LocalRect() const;

    /// The upright box around the rectangle, in `Screen` space; empty outside a canvas.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 point) const;
    /// A `Screen` point in the object's own space.
    Vec2 ScreenToLocal(Vec2 point) const;

    bool SetAnimated(std::string_view property, const Vec4& value) override;

private:
    /// Empty when the parent has no rectangle.
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    Rect RectWithin(const Rect& parent) const;
    void MoveChildren(const Rect& before, const Rect& after) const;

    Vec2 m_AnchorMin{0.5f}, m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_SizeDelta{0};
    /// Saves searching the parent's components; checked against the present parent at each use.
    mutable Ref<RectTransform> m_KnownParent;
};

} // namespace engine
