/*
 * Builds the controls of a page: buttons, switch rows, sliders, bars and scrolling lists. A button
 * starts in BareButton, which makes the control, the face and the cButtonLook that ties them
 * together; RaisedButton adds a plate, and AddRow a row for words and icons. Later calls find
 * these parts again through cButtonLook or by the object names "Row", "Label" and "Price", so
 * renaming one breaks its lookup. The plate must come before the words and icons, since its colour
 * decides theirs.
 */
#include "engine/core/EnumName.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/Icons.h"
#include "engine/ui/RowLayout.h"
#include "scenes/pages/WidgetParts.h"
#include "ui/widgets/cButtonLook.h"
#include "ui/widgets/cSwitchLook.h"

using namespace engine;
using namespace Palette;
using namespace WidgetParts;

namespace {

// Indexed by the value of Tone, so the order must match that enum, from MAIN as CORAL to QUIET as
// WHITE. A tone without an entry makes at() throw.
constexpr std::array TONE_COLORS{CORAL, TEAL, GOLD, VIOLET, WHITE};
// Parts of a button's height.
constexpr float LIP = 0.11f;
constexpr float WORDS = 0.44f;

Color ColorOf(Tone tone) {
    return TONE_COLORS.at(static_cast<size_t>(tone));
}

/// The control and its moving face, with nothing to see yet.
ButtonWidget BareButton(const Widget& parent, cButton::eButton id, const Layout& layout) {
    const ButtonWidget button(parent.Group(EnumName(id), layout).GetObject());
    auto& control = button.Add<engine::Button>();
    // A button with NOT_SET has no cButton, so AnswersBackKey, which needs one, does not suit it.
    if (id != cButton::eButton::NOT_SET) {
        auto& action = button.Add<cButton>();
        action.m_Button = id;
        action.m_bAccessButtonGlobally = true;
    }
    // A height of 84 gives a lip of 9.24, and from about 109 upwards the cap of 12 holds. The face
    // ends that far above the button's bottom edge, which leaves room for the lip.
    const float lip = std::min(button.Rect().Size().y * LIP, 12.0f);
    const Widget face = button.Group("Face", At::Fill(0, 0, 0, lip));
    auto& look = button.Add<cButtonLook>();
    look.m_Button = control;
    look.m_Group = button.Add<CanvasGroup>();
    look.m_Face = face.Rect();
    look.m_fLip = lip;
    return button;
}

ButtonWidget RaisedButton(const Widget& parent, cButton::eButton id, const Layout& layout, Tone tone, float radius) {
    const ButtonWidget button = BareButton(parent, id, layout);
    auto& look = button.Get<cButtonLook>();
    look.m_Plate = Raise(button.Face(), ColorOf(tone), radius, look.m_fLip);
    return button;
}

// A button without a plate, such as a link, counts as pale and gets ink. White also counts as
// pale, as 1 + 2 * 1 is above 2.4.
bool HasPaleFace(const ButtonWidget& button) {
    const Ref<Panel> plate = button.Get<cButtonLook>().m_Plate;
    return !plate || IsPale(*plate->m_BottomColor);
}

// The row exists only after AddRow, so this does not suit buttons from IconButton or Toggle.
Widget RowOf(const ButtonWidget& button) {
    return Widget(*button.GetObject().FindChild("Row"));
}

/// Words in the button's row, in ink or in white as its face calls for.
LabelWidget AddWords(const ButtonWidget& button, std::string_view term) {
    // The smaller limit wins: at a height of 104 it is 47.2 rather than 56.16, and at 40 it is
    // 21.6 rather than 28. They cross at a height of about 67.
    const float size = std::min(16 + button.Rect().Size().y * 0.3f, button.Rect().Size().y * (WORDS + 0.1f));
    const Widget row = RowOf(button);
    return HasPaleFace(button) ? row.Heading(term, {}, size) : row.Outlined(term, {}, size);
}

/// Such an icon brings its own outline, too.
bool HasOwnColours(std::string_view icon) {
    // Judges by the top colour of the first layer alone. White there means that the icon may be
    // tinted, and a name that is not found is treated the same way.
    const Icon* found = Icons::Find(icon);
    return found && found->layers.front().top != WHITE;
}

// An icon with its own colours is left untinted. A one-colour icon becomes ink on a pale face and
// outlined white on a darker one.
Widget AddIcon(const ButtonWidget& button, const Widget& parent, std::string_view icon, const Layout& layout) {
    if (HasOwnColours(icon))
        return parent.Icon(icon, layout);
    return HasPaleFace(button) ? parent.Icon(icon, layout, INK) : parent.OutlinedIcon(icon, layout);
}

void AddRow(const ButtonWidget& button, std::string_view term) {
    const float margin = button.Rect().Size().y * 0.2f;
    button.Face().Group("Row", At::Fill(margin, 0, margin, 0)).Add<RowLayout>().m_Spacing = margin * 0.7f;
    // The label is made even for an empty term, so Label() still has an object to find.
    AddWords(button, term);
}

// The track carries the groove and the owner carries the slider. Bar passes one object as both,
// while Slider puts a thin track inside a larger area.
engine::Slider& AddTrack(const Widget& track, const Widget& owner, Color empty, Color color) {
    auto& groove = track.Add<Panel>();
    groove.m_Color = empty;
    groove.m_Radius = Panel::ROUND;
    groove.m_Border = BORDER;
    groove.m_BorderColor = INK;
    auto& fill = track.Pill(At::Fill(), Lit(color, 0.3f)).Get<Panel>();
    fill.m_BottomColor = color;
    auto& slider = owner.Add<engine::Slider>();
    slider.m_FillPanel = fill;
    slider.SetValue(0);
    return slider;
}

} // namespace

ButtonWidget Widget::Button(cButton::eButton id, std::string_view term, const Layout& layout, Tone tone) const {
    // The radius of 0 is only a start: the real one depends on the height, which is read from the
    // finished button just below.
    const ButtonWidget button = RaisedButton(*this, id, layout, tone, 0);
    const float height = button.Rect().Size().y;
    button.Face().Get<Panel>().m_Radius = height * 0.3f;
    // The strip of light is white and would not show on the white face of a QUIET button.
    if (tone != Tone::QUIET)
        button.Face().Pill(At::Across(1, -height * 0.1f, height * 0.07f, height * 0.24f), WHITE.WithAlpha(0.35f));
    AddRow(button, term);
    button.Control().m_bAnswersEnter = tone == Tone::MAIN;
    return button;
}

ButtonWidget Widget::IconButton(cButton::eButton id, std::string_view icon, const Layout& layout, Tone tone) const {
    const ButtonWidget button = RaisedButton(*this, id, layout, tone, Panel::ROUND);
    const float height = button.Rect().Size().y;
    button.Face().Get<Panel>().m_Radius = height * 0.34f;
    // Icons with their own colours are drawn larger: on a button 88 high they measure 61.6, the
    // others about 50.
    AddIcon(button, button.Face(), icon, At::Centre(0, 0, height * (HasOwnColours(icon) ? 0.7f : 0.57f)));
    return button;
}

ButtonWidget Widget::PriceButton(cButton::eButton id, std::string_view term, const Layout& layout, Tone tone) const {
    const ButtonWidget button = Button(id, term, layout, tone);
    button.Control().m_bAnswersSpace = false;
    RowOf(button).Icon("gem", At::Centre(0, 0, button.Rect().Size().y * 0.52f)).Named("Gem");
    // Children are added in reading order: words, gem, price. Heading and Outlined name both
    // labels "Label", so the second is renamed to let Label() and Price() tell them apart.
    AddWords(button, "").Named("Price");
    return button;
}

ButtonWidget Widget::LinkButton(cButton::eButton id, std::string_view term, const Layout& layout, Color color) const {
    const ButtonWidget button = BareButton(*this, id, layout);
    AddRow(button, term);
    // AddRow has already chosen ink, as a link has no plate, so the colour is replaced afterwards.
    button.Label().Colored(color).Text().m_Style.weight = FontWeight::BOLD;
    return button;
}

ButtonWidget Widget::BackButton(cButton::eButton id) const {
    return IconButton(id, "back", At::TopLeft(66, -64, 84), Tone::QUIET).AnswersBackKey();
}

ButtonWidget Widget::Toggle(cButton::eButton id, std::string_view icon, std::string_view term,
                            cTextUpdater::eText state, const Layout& layout) const {
    const ButtonWidget button = BareButton(*this, id, layout);
    const Widget row = button.Face().Plate(At::Fill());
    row.Icon(icon, At::Left(46, 0, 44), INK);
    row.Heading(term, At::Fill(86, 0, 160, 0), 34).Aligned(Align::LEFT);

    const Widget track = row.Pill(At::Right(-82, 0, 128, 50));
    const LabelWidget label = track.Heading("", At::Centre(0, 0, 64, 40), 26).Colored(WHITE).Shows(state);
    const Widget knob = track.Group("Knob", At::Centre(0, 0, 50));
    Raise(knob, WHITE, Panel::ROUND, 0);
    auto& look = track.Add<cSwitchLook>();
    // The switch is given the label as its state, so `state` must be a kind that Shows keeps up to
    // date.
    look.m_State = label;
    look.m_Track = track.Get<Panel>();
    // Pill draws no ink line, so the track gets its border here, while the knob has its own from
    // Raise.
    look.m_Track->m_Border = BORDER;
    look.m_Track->m_BorderColor = INK;
    look.m_Knob = knob.Rect();
    look.m_OnColor = TEAL;
    look.m_OffColor = SLATE;
    return button;
}

engine::Slider& Widget::Slider(const Layout& layout, int steps) const {
    const Widget area = Group("Slider", layout);
    const float height = area.Rect().Size().y;
    const Widget track = area.Group("Track", At::Across(0.5f, 0, height * 0.34f, height / 2));
    engine::Slider& slider = AddTrack(track, area, FROST, TEAL);
    slider.m_Max = static_cast<float>(steps);
    slider.m_bWholeNumbers = true;
    // Marks the inner stops only: 4 steps give marks at 0.25, 0.5 and 0.75, and 1 step gives none.
    // m_Max must be set before this loop, and being a float it keeps the division from rounding
    // down to 0.
    for (int step = 1; step < steps; ++step)
        track.Pill(At::Point({step / slider.m_Max, 0.5f}, 0, 0, 10, 10), INK);
    // Added after the marks so that it lies over them.
    const Widget handle = track.Group("Handle", At::Left(0, 3, height * 0.86f, height * 0.78f));
    Raise(handle, WHITE, height * 0.32f, 6);
    slider.m_Handle = handle.Rect();
    return slider;
}

engine::Slider& Widget::Bar(const Layout& layout, Color color) const {
    const Widget bar = Group("Bar", layout);
    engine::Slider& slider = AddTrack(bar, bar, INK, color);
    // A bar only displays progress, so code sets its value and the player cannot drag it.
    slider.SetInteractable(false);
    return slider;
}

ScrollView& Widget::ScrollList(const Layout& layout, Axis axis, float length) const {
    const Widget window = Group("ScrollList", layout);
    window.Add<Clipper>();
    const bool vertical = axis == Axis::VERTICAL;
    // The values are the two anchors, position, size and pivot. The column stretches across the
    // window and hangs from its top edge with a fixed length; the row stretches over the height
    // and starts at the left. The 0 in each size adds nothing to the stretched side.
    const Layout column{{0, 1}, {1, 1}, {0, 0}, {0, length}, {0.5f, 1}};
    const Layout row{{0, 0}, {0, 1}, {0, 0}, {length, 0}, {0, 0.5f}};
    auto& view = window.Add<ScrollView>();
    view.m_Content = window.Group("List", vertical ? column : row).Rect();
    view.m_bVertical = vertical;
    view.m_bHorizontal = !vertical;
    return view;
}

// Taken from cButtonLook, so the handle must be on a button that BareButton made.
Widget ButtonWidget::Face() const {
    return Widget(Get<cButtonLook>().m_Face->GetObject());
}

LabelWidget ButtonWidget::Label() const {
    return LabelWidget(*GetObject().FindChild("Label"));
}

LabelWidget ButtonWidget::Price() const {
    return LabelWidget(*GetObject().FindChild("Price"));
}

ButtonWidget ButtonWidget::AnswersBackKey() const {
    Get<cButton>().m_RespondToBackButton = true;
    return *this;
}

ButtonWidget ButtonWidget::WithIcon(std::string_view icon) const {
    // A new icon lands at the end of the row, so it is moved to index 0, before the words. A
    // second call would put its icon before the first.
    AddIcon(*this, RowOf(*this), icon, At::Centre(0, 0, Rect().Size().y * 0.48f)).GetObject().SetSiblingIndex(0);
    return *this;
}

ButtonWidget ButtonWidget::WithCaption(std::string_view term) const {
    // The caption hangs from the button rather than the face, so it stays still during a press. It
    // is 48 wider than the button, 164 for one of 116, and is renamed so that Label() does not
    // take it for the button's own words.
    Outlined(term, At::Bottom(0, -26, Rect().Size().x + 48, 36), 27).Named("Caption");
    return *this;
}
