/*
 * Keeps a string with its style and lays it out only when its size is asked for or it is painted.
 * Setting a new text marks the layout stale, while the style and box are compared with those last
 * used, so changing them needs no call.
 */
#include "engine/text/Text.h"

#include "engine/text/Font.h"
#include "engine/text/Placeholders.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

void PaintLetters(Painter& painter, const TextLayout& layout, const Shading& color, float grow = 0, float drop = 0) {
    // At a font size of 48, a glyph of 96 units to the em is stamped at half its size.
    const float scale = layout.FontSize() / Glyph::UNITS_PER_EM;
    for (const TextLayout::Mark& mark : layout.Marks())
        if (mark.glyph)
            painter.Stamp(mark.glyph->stencil, mark.position - Vec2(0, drop), scale, color, grow);
}

void PaintIcons(Painter& painter, const TextLayout& layout, float alpha) {
    const float side = layout.FontSize() * TextLayout::ICON_SIZE;
    for (const TextLayout::Mark& mark : layout.Marks())
        if (mark.icon)
            painter.DrawIcon(*mark.icon, mark.position + Vec2(side, layout.CapHeight()) / 2.0f,
                             side / mark.icon->size.x, Color().WithAlpha(alpha));
}

} // namespace

void Text::SetText(std::string_view text) {
    if (text == m_Text)
        return;
    m_Text = text;
    m_bTextChanged = true;
}

void Text::SetFilled(std::string_view format, fmt::format_args args) {
    m_Filled.clear();
    FillPlaceholders(m_Filled, format, args);
    SetText(m_Filled);
}

Vec2 Text::RenderedSize() {
    return LaidOut().Size();
}

const TextLayout& Text::LaidOut() {
    const Rect box = LocalRect();
    // The exchange comes first, or a changed box would skip it and leave the flag set for a
    // needless second layout.
    if (std::exchange(m_bTextChanged, false) || box != m_LaidOutBox || m_Style != m_LaidOutStyle) {
        m_LaidOutBox = box;
        m_LaidOutStyle = m_Style;
        m_Layout.LayOut(m_Text, m_Style, box);
    }
    return m_Layout;
}

// Paints from back to front: drop, outline, letters, icons. At half alpha an opaque outline gets
// 0.5 times 0.5, a quarter.
void Text::Paint(Painter& painter) {
    if (m_Color.a <= 0)
        return;
    const TextLayout& layout = LaidOut();
    // The outline lies under the letters too, so it has to fade sooner than they do not to darken them.
    const Color outline = m_OutlineColor.WithAlpha(m_OutlineColor.a * m_Color.a * m_Color.a);
    const float width = m_Outline * layout.FontSize();
    if (m_Drop > 0)
        PaintLetters(painter, layout, outline, width, m_Drop * layout.FontSize());
    if (m_Outline > 0)
        PaintLetters(painter, layout, outline, width);
    // The bottom colour takes the top one's alpha, so that a gradient fades as one.
    PaintLetters(painter, layout, {m_Color, m_BottomColor.value_or(m_Color).WithAlpha(m_Color.a)});
    PaintIcons(painter, layout, m_Color.a);
}

} // namespace engine
