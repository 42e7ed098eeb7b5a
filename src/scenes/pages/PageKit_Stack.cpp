/*
 * Lays out a card as a column of rows. The card's current height is the only record of how far it
 * is filled: Row reads it to place the next row and then enlarges it, so the order of calls is the
 * order from top to bottom.
 */
#include "scenes/pages/PageKit.h"

using namespace engine;
using namespace Palette;

namespace {

constexpr float PADDING = 36;
constexpr float GAP = 20;
constexpr float BODY_SIZE = 32;
constexpr float RIBBON_HEIGHT = 92;

/// A card with no rows is its padding, less the gap that its first row will not have.
Layout Empty(Layout layout) {
    // 2 * 36 - 20 = 52, whatever height the caller gave.
    layout.size.y = 2 * PADDING - GAP;
    return layout;
}

} // namespace

StackWidget::StackWidget(const Widget& parent, const Layout& layout) : Widget(parent.Card(Empty(layout))) {}

Widget StackWidget::Row(float height) const {
    const Vec2 size = Rect().SizeDelta();
    // On an empty card this is 52 - 36 + 20 = 36, the padding. A first row of 104 makes the card
    // 176 high, and the next row starts at 160, which is 36 + 104 + 20.
    const float top = size.y - PADDING + GAP;
    Rect().SetSizeDelta({size.x, size.y + height + GAP});
    return Group("Row", At::Across(1, -top - height / 2, height, PADDING));
}

LabelWidget StackWidget::Heading(std::string_view term, Color color) const {
    // Makes room for the lower half of the ribbon. Rows already placed would not move down, so
    // this has to precede them.
    Rect().SetSizeDelta(Rect().SizeDelta() + Vec2(0, RIBBON_HEIGHT / 2));
    return Ribbon(term, At::Top(0, 0, Rect().Size().x - 3 * PADDING, RIBBON_HEIGHT), color);
}

LabelWidget StackWidget::Body(std::string_view term, int lines) const {
    // The label is first laid out at a row's width and ample height, because its words must be
    // wrapped before their height can be measured. Only then can the row be made and the label
    // moved into it.
    const LabelWidget label = Body(term, At::Across(1, 0, PageKit::REFERENCE_RESOLUTION.y, PADDING), BODY_SIZE);
    const float lineHeight = BODY_SIZE * label.Text().m_Style.lineHeight;
    const float words = label.Text().RenderedSize().y + BODY_SIZE / 2;
    label.GetObject().SetParent(Row(lines > 0 ? lineHeight * static_cast<float>(lines) : words));
    label.Rect().SetLayout(At::Fill());
    return label;
}

Widget StackWidget::Picture(std::string_view icon, Color tint) const {
    const Widget row = Row(190);
    row.Sunburst(At::Centre(0, 0, 290), GOLD.WithAlpha(0.6f));
    const Layout middle = At::Centre(0, -3, 140);
    return (tint == WHITE ? row.Icon(icon, middle) : row.OutlinedIcon(icon, middle, tint)).Bobbing(6);
}

ButtonWidget StackWidget::Button(cButton::eButton id, std::string_view term, Tone tone) const {
    const float height = tone == Tone::MAIN ? 104 : 92;
    return Row(height).Button(id, term, At::Centre(0, 0, 400, height), tone);
}

ButtonWidget StackWidget::Link(cButton::eButton id, std::string_view term) const {
    // The link is higher than its row and reaches into the gaps, while the card grows by only 40 +
    // 20.
    return Row(40).LinkButton(id, term, At::Centre(0, -4, 400, 64));
}

ButtonWidget StackWidget::CloseButton(cButton::eButton id) const {
    return IconButton(id, "cross", At::TopRight(-8, -2, 68), Tone::QUIET).AnswersBackKey();
}
