/*
 * Works out a rectangle from its anchors, pivot and size delta against the parent's rectangle, and
 * converts between it, the object's local position and the screen. Rectangles are computed at each
 * read and never stored. Positions are stored, as the object's local position, so a change of size
 * has to be carried down to the children: the setters note the rectangle before they write and
 * hand both states to `MoveChildren`.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {

RectTransform& RectTransform::Create(std::string name, Object& parent, const Layout& layout) {
    auto& rect = parent.AddChild(std::move(name)).Add<RectTransform>();
    rect.SetLayout(layout);
    return rect;
}

void RectTransform::SetLayout(const Layout& layout) {
    // Has to be read before the fields below change, or the children would see no difference.
    const Rect before = LocalRect();
    m_AnchorMin = layout.anchorMin;
    m_AnchorMax = layout.anchorMax;
    m_Pivot = layout.pivot;
    m_SizeDelta = layout.size;
    // Comes after the anchors and the pivot, since it turns the position into a local one through
    // `AnchorPoint`, which reads them.
    SetAnchoredPosition(layout.position);
    MoveChildren(before, LocalRect());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // `AnchoredPosition` is read against the old anchors here and applied to the new ones in
    // `SetLayout`, so the object itself moves when its anchor point does.
    SetLayout({min, max, AnchoredPosition(), m_SizeDelta, m_Pivot});
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(GetObject().LocalPosition()) - AnchorPoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    SetAnchoredPosition3D({position, GetObject().LocalPosition().z});
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
    GetObject().SetLocalPosition(position + Vec3(AnchorPoint(ParentRect()), 0));
}

void RectTransform::SetSizeDelta(Vec2 size) {
    const Rect before = LocalRect();
    m_SizeDelta = size;
    MoveChildren(before, LocalRect());
}

Vec2 RectTransform::Size() const {
    return LocalRect().Size();
}

Rect RectTransform::LocalRect() const {
    // With the anchors together the parent's size would be multiplied by zero, so the climb to the
    // parent is spared.
    return RectWithin(m_AnchorMin == m_AnchorMax ? Rect() : ParentRect());
}

Rect RectTransform::ScreenRect() const {
    const Ref<Canvas> canvas = GetObject().GetInParents<Canvas>();
    if (!canvas)
        return {};
    const auto onScreen = [&](Vec2 corner) { return canvas->WorldToScreen(GetObject().ToWorld({corner, 0})); };
    const Rect local = LocalRect();
    Rect box{onScreen(local.min), onScreen(local.min)};
    // All four corners count, because a rotated object can have its extremes at any of them.
    for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)})
        box = {glm::min(box.min, onScreen(corner)), glm::max(box.max, onScreen(corner))};
    return box;
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    // The box also rules out a rectangle that is scaled to nothing, for which every point is the origin.
    return ScreenRect().Contains(point) && LocalRect().Contains(ScreenToLocal(point));
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
    // Needs a canvas among the object's parents.
    return GetObject().ToLocal(GetObject().GetInParents<Canvas>()->ScreenToWorld(point));
}

bool RectTransform::SetAnimated(std::string_view property, const Vec4& value) {
    if (property == "anchored")
        SetAnchoredPosition(value);
    else if (property == "slide")
        SetAnchoredPosition(Vec2(value) * Size());
    else if (property == "size")
        SetSizeDelta(value);
    else
        return false;
    return true;
}

Rect RectTransform::ParentRect() const {
    const Ref<Object> parent = GetObject().Parent();
    if (!parent)
        return {};
    // A parent without a rectangle leaves the reference empty and is searched again at each call.
    if (!m_KnownParent || parent != &m_KnownParent->GetObject())
        m_KnownParent = parent->Get<RectTransform>();
    return m_KnownParent ? m_KnownParent->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // In a parent from -100 to 100, anchors 0 and 1 with a pivot of 0.25 give -100 + 200 * 0.25 =
    // -50.
    return parent.min + parent.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

Rect RectTransform::RectWithin(const Rect& parent) const {
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180; a pivot of 0.5 then
    // spans -90 to 90.
    const Vec2 size = m_SizeDelta + parent.Size() * (m_AnchorMax - m_AnchorMin);
    return {-size * m_Pivot, size * (1.0f - m_Pivot)};
}

void RectTransform::MoveChildren(const Rect& before, const Rect& after) const {
    if (before == after)
        return;
    for (Object* child : GetObject().Children())
        if (const Ref<RectTransform> rect = child->Get<RectTransform>()) {
            // Shifting by the change of the anchor point keeps the child's anchored position: when
            // the parent grows from -50..50 to -100..100, a child anchored at 1 moves by 50.
            const Vec2 shift = rect->AnchorPoint(after) - rect->AnchorPoint(before);
            child->SetLocalPosition(child->LocalPosition() + Vec3(shift, 0));
            // A child with its anchors together has the same rectangle in both, so the descent
            // stops there.
            rect->MoveChildren(rect->RectWithin(before), rect->RectWithin(after));
        }
}

} // namespace engine
