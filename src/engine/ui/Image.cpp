/*
 * Finds an icon by name and paints, through Painter, a texture if there is one or else the icon
 * over its outline; with neither it paints nothing.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetIcon(std::string_view name) {
    m_Icon = Icons::Find(name);
    if (!m_Icon && !name.empty())
        Log::Fault("There is no icon \"{}\"", name);
}

void Image::SetNativeSize() {
    if (!m_Texture)
        return;
    RectTransform& rect = *GetRectTransform();
    // With the anchors apart the size would be added to the span between them, so both go to the
    // lower one first.
    rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
    rect.SetSizeDelta(Vec2(m_Texture->width, m_Texture->height));
}

void Image::Paint(Painter& painter) {
    const Rect rect = LocalRect();
    const Color tint = m_Material ? m_Color * m_Material->GetColor("_Color") : m_Color;
    if (m_Texture) {
        painter.Picture(rect, m_Radius, m_Texture, tint);
    } else if (m_Icon) {
        // The smaller ratio keeps the whole icon inside: 20 by 20 in 100 by 50 gives min(5, 2.5) =
        // 2.5.
        const float scale = std::min(rect.Width() / m_Icon->size.x, rect.Height() / m_Icon->size.y);
        const Color outline = m_OutlineColor.WithAlpha(m_OutlineColor.a * tint.a);
        if (m_Outline > 0)
            painter.DrawSilhouette(*m_Icon, rect.Centre(), scale, outline, m_Outline);
        painter.DrawIcon(*m_Icon, rect.Centre(), scale, tint);
    }
}

} // namespace engine
