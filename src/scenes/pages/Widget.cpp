/*
 * Builds the surfaces, words and motions of a page by adding child objects and components below a
 * handle. Surfaces start from Group, which creates the child rectangle, and the raised ones pass
 * through Raise. The label makers start from Heading and then alter its Text, while each motion
 * fills a Clip and gives it to Animate. A Widget holds just a pointer to its object, so these
 * const methods do change the scene, and copies of a handle act on the same object.
 */
#include "scenes/pages/Widget.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Rays.h"
#include "platform/localisation/Localisation.h"
#include "scenes/pages/WidgetParts.h"

using namespace engine;
using namespace Palette;
using namespace WidgetParts;

namespace {

constexpr float CARD_RADIUS = 36;
constexpr float CARD_LIP = 12;
/// Bluer than ink, which would turn the snow beneath it grey.
constexpr Color DUSK = Color::FromHex(0x0e2a78);

} // namespace

namespace WidgetParts {

Widget Animate(const Widget& widget, const Clip& clip) {
    auto& player = widget.Add<ClipPlayer>();
    // Unscaled time keeps the motion running while the game's own time is slowed or stopped.
    player.m_bUnscaledTime = true;
    player.m_bPlayOnEnable = true;
    player.AddClip(clip.Share());
    return widget;
}

// White stays flat with a MIST lip; another colour runs from its Lit shade down to the plain
// colour. HasPaleFace reads that plain bottom colour to choose between ink and white words, so it
// must stay unmixed.
Panel& Raise(const Widget& widget, Color color, float radius, float lip) {
    auto& panel = widget.Add<Panel>();
    const bool white = color == WHITE;
    panel.m_Color = white ? color : Lit(color, 0.16f);
    panel.m_BottomColor = color;
    panel.m_Radius = radius;
    panel.m_Lip = lip;
    panel.m_LipColor = white ? MIST : Shaded(color);
    panel.m_Border = BORDER;
    panel.m_BorderColor = INK;
    return panel;
}

} // namespace WidgetParts

Widget Widget::Named(std::string name) const {
    m_Object->SetName(std::move(name));
    return *this;
}

Widget Widget::Hidden() const {
    m_Object->SetActive(false);
    return *this;
}

Widget Widget::Tilted(float degrees) const {
    m_Object->SetLocalEuler({0, 0, degrees});
    return *this;
}

Widget Widget::Pulsing(float amount, float period) const {
    Clip clip("Pulse");
    // The last key repeats the first value, so the loop has no jump. With the defaults the scale
    // goes from 1 to 1.05 at 0.6 s and back to 1 at 1.2 s.
    clip.Key(".scale", 0, 1).Key(".scale", period / 2, 1 + amount).Key(".scale", period, 1);
    return Animate(*this, clip.Looping());
}

Widget Widget::Bobbing(float height, float period) const {
    // The resting place is read once, here, so lay the widget out before asking for this motion:
    // the clip keeps writing positions around the old place. A negative height moves the other way
    // first.
    const Vec3 rest(Rect().AnchoredPosition(), 0);
    Clip clip("Bob");
    clip.Key(".anchored", 0, rest).Key(".anchored", period / 2, rest + UP * height).Key(".anchored", period, rest);
    return Animate(*this, clip.Looping());
}

Widget Widget::Wiggling() const {
    Clip clip("Wiggle");
    float time = 0;
    // The exchange gives each key the current time and then advances it, so the six keys fall at
    // 0, 0.09, 0.18, 0.27, 0.36 and 0.45 s. The clip lasts 2.2 s, which leaves about 1.75 s of
    // rest before the next wiggle.
    for (const float degrees : {0.0f, 9.0f, -9.0f, 6.0f, -4.0f, 0.0f})
        clip.Key(".turn", std::exchange(time, time + 0.09f), FORWARD * degrees);
    return Animate(*this, clip.Lasting(2.2f).Looping());
}

Widget Widget::Spinning(float secondsPerTurn) const {
    Clip clip("Spin");
    // A full turn ends where it began, and the linear ease keeps the speed even across the seam of
    // the loop.
    clip.Key(".rotation", 0, 0).Key(".rotation", secondsPerTurn, FORWARD * -360.0f, Ease::LINEAR);
    return Animate(*this, clip.Looping());
}

// Unlike the other motions this clip does not loop. A delay of 0.2 gives keys at 0.2 s and 0.5 s.
Widget Widget::Appearing(float delay) const {
    return Animate(*this, Clip("Appear").Key(".scale", delay, 0).Key(".scale", delay + 0.3f, 1, Ease::BACK));
}

cScalableUiObject& Widget::PopIn() const {
    auto& element = Hidden().Add<cScalableUiObject>();
    element.m_ElementTransform = Rect();
    // The text is looked up now, so put the words in before calling PopIn.
    element.m_Text = m_Object->GetInChildren<Text>();
    element.m_fUpscaleTime = 0.35f;
    element.m_fDownscaleTime = 0.3f;
    return element;
}

Widget Widget::Group(std::string name, const Layout& layout) const {
    return Widget(RectTransform::Create(std::move(name), *m_Object, layout).GetObject());
}

Widget Widget::Card(const Layout& layout, Color color) const {
    const Widget card = Group("Card", layout);
    Raise(card, color, CARD_RADIUS, CARD_LIP).m_bBlocksTouches = true;
    return card;
}

Widget Widget::Plate(const Layout& layout, Color color, float radius) const {
    const Widget plate = Group("Plate", layout);
    auto& panel = plate.Add<Panel>();
    panel.m_Color = color;
    panel.m_Radius = radius;
    return plate;
}

Widget Widget::Pill(const Layout& layout, Color color) const {
    return Plate(layout, color, Panel::ROUND).Named("Pill");
}

Widget Widget::Shade(float alpha) const {
    const Widget shade = Plate(At::Fill(-BLEED), DUSK.WithAlpha(alpha), 0).Named("Shade");
    shade.Get<Panel>().m_bBlocksTouches = true;
    return shade;
}

Widget Widget::Glow(const Layout& layout, Color color) const {
    const Widget glow = Pill(layout, color).Named("Glow");
    // Half the shorter side: a glow of 200 x 80 gets a softness of 40.
    glow.Get<Panel>().m_Softness = std::min(glow.Rect().Size().x, glow.Rect().Size().y) / 2;
    return glow;
}

Widget Widget::Sunburst(const Layout& layout, Color color) const {
    const Widget burst = Group("Sunburst", layout);
    // The rays turn in a child of their own, which leaves the burst's object free for another
    // motion. Their alpha is raised and capped at 1: the default 0.55 becomes 0.88, and 0.7 would
    // reach the cap.
    burst.Group("Rays").Spinning(24).Add<Rays>().m_Color = color.WithAlpha(Clamp01(color.a * 1.6f));
    return burst;
}

// The object is called "Label", the name that ButtonWidget::Label searches for. An empty term
// skips the lookup but still creates the Text, so the label can be styled at once.
LabelWidget Widget::Heading(std::string_view term, const Layout& layout, float size) const {
    const LabelWidget label(Group("Label", layout).GetObject());
    auto& text = label.Add<Text>();
    text.m_Style.size = size;
    text.m_Color = INK;
    if (!term.empty())
        text.SetText(platform::Localisation::Get(term));
    return label;
}

LabelWidget Widget::Body(std::string_view term, const Layout& layout, float size) const {
    const LabelWidget label = Heading(term, layout, size).Wrapped();
    label.Text().m_Style.weight = FontWeight::SEMI_BOLD;
    return label;
}

// The outline is 0.05 + 2 / size, at most 0.125: size 48 gives about 0.092, and sizes below about
// 27 meet the cap.
LabelWidget Widget::Outlined(std::string_view term, const Layout& layout, float size) const {
    const LabelWidget label = Heading(term, layout, size).Colored(WHITE);
    Text& text = label.Text();
    // Large words want a finer line in proportion.
    text.m_Outline = std::min(0.05f + 2 / size, 0.125f);
    text.m_Drop = 0.06f;
    text.m_OutlineColor = INK;
    text.m_Style.letterSpacing = 0.02f;
    return label;
}

LabelWidget Widget::Prompt(std::string_view term, const Layout& layout, float size) const {
    const LabelWidget label = Outlined(term, layout, size);
    // Both calls answer a plain Widget, so the label is kept in a variable to be returned as a
    // LabelWidget.
    label.Named("Prompt").Pulsing(0.06f);
    return label;
}

// Every measure but the band's small margins and lip follows from the height: at 88 the inset is
// about 40, a tail about 81 and the words about 47.5. The tails are added before the band so that
// it covers their inner ends.
LabelWidget Widget::Ribbon(std::string_view term, const Layout& layout, Color color) const {
    const Widget ribbon = Group("Ribbon", layout);
    const float height = ribbon.Rect().Size().y;
    const float inset = height * 0.46f;
    const Layout left = At::Left(inset * 0.9f, -height * 0.2f, height * 0.92f);
    ribbon.OutlinedIcon("ribbon_tail", left, Shaded(color, 0.7f)).Get<Image>().m_Outline = BORDER;
    const Layout right = At::Right(-left.position.x, left.position.y, left.size.x);
    const Widget mirrored = ribbon.OutlinedIcon("ribbon_tail", right, Shaded(color, 0.7f));
    mirrored.Get<Image>().m_Outline = BORDER;
    // Both tails use one picture, so the right one is flipped by a negative x scale.
    mirrored.GetObject().SetLocalScale({-1, 1, 1});

    const Widget band = ribbon.Group("Band", At::Fill(inset, 4, inset, 10));
    Raise(band, color, height * 0.2f, 6);
    return band.Outlined(term, At::Fill(20, 0, 20, 0), height * 0.54f);
}

LabelWidget Widget::Tag(std::string_view term, const Layout& layout, Color color) const {
    const Widget tag = Group("Tag", layout);
    // Overrides the border that Raise has just set, so it must come after that call.
    Raise(tag, color, Panel::ROUND, 0).m_Border = 3;
    return tag.Heading(term, At::Fill(12, 0, 12, 0), tag.Rect().Size().y * 0.66f).Colored(IsPale(color) ? INK : WHITE);
}

LabelWidget LabelWidget::Literal(std::string_view text) const {
    Text().SetText(text);
    return *this;
}

LabelWidget LabelWidget::Colored(Color color) const {
    Text().m_Color = color;
    return *this;
}

// Sets both ends of the gradient. A later Colored call replaces m_Color alone and leaves this
// bottom colour in place.
LabelWidget LabelWidget::Golden() const {
    Text().m_BottomColor = Color::FromHex(0xffa21f);
    return Colored(Color::FromHex(0xfff08a));
}

LabelWidget LabelWidget::Aligned(Align align) const {
    Text().m_Style.align = align;
    return *this;
}

LabelWidget LabelWidget::Wrapped() const {
    Text().m_Style.wrap = true;
    return *this;
}

LabelWidget LabelWidget::Shows(cTextUpdater::eText kind) const {
    using enum cTextUpdater::eText;
    // These three kinds get manager access, with page refresh and updating both off.
    // FREE_GEMS_DESCRIPTION refreshes on a page transition but does not update, and the remaining
    // kinds do both.
    const bool fromOutside =
        kind == INGAME_SUPER_JUMP_RATING || kind == INGAME_SUPER_JUMP_SCORE || kind == IN_GAME_SUPER_JUMP_FAIL_REMINDER;
    auto& updater = Add<cTextUpdater>();
    updater.m_TextType = kind;
    updater.m_bAccesFromManager = fromOutside;
    updater.m_bRefreshOnPageTransition = !fromOutside;
    updater.m_bUpdateEnabled = !fromOutside && kind != FREE_GEMS_DESCRIPTION;
    return *this;
}
