/*
 * Measures the active children, then places them in child order about the origin, when enabled and
 * again at each late update, so changed texts are followed.
 */
#include "engine/ui/RowLayout.h"

#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float WidthOf(const Object& child) {
    if (!child.IsActiveSelf())
        return 0;
    if (const Ref<Text> text = child.Get<Text>())
        return text->RenderedSize().x;
    const Ref<RectTransform> rect = child.Get<RectTransform>();
    return rect ? rect->Size().x : 0;
}

} // namespace

void RowLayout::Arrange() const {
    Object& row = GetObject();
    // Starts one gap short, as there is one gap fewer than children: widths 100 and 50 with
    // spacing 10 total 160, and the centres land at -30 and 55.
    float total = -m_Spacing;
    for (const Object* child : row.Children())
        if (const float width = WidthOf(*child); width > 0)
            total += width + m_Spacing;

    float left = -total / 2;
    for (Object* child : row.Children())
        if (const float width = WidthOf(*child); width > 0) {
            child->SetLocalPosition({left + width / 2, child->LocalPosition().y, child->LocalPosition().z});
            left += width + m_Spacing;
        }
    const float room = row.Get<RectTransform>()->Size().x;
    row.SetLocalScale(Vec3(total > room ? room / total : 1));
}

} // namespace engine
