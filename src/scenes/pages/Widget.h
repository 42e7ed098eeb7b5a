#pragma once

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "scenes/pages/Palette.h"
#include "ui/cButton.h"
#include "ui/cScalableUiObject.h"
#include "ui/cTextUpdater.h"

#include <string>
#include <string_view>

class ButtonWidget;
class LabelWidget;
class cGemsDisplay;
class cTapesDisplay;

namespace At = engine::At;

/// What a button is for, which gives it its colour: coral, teal, gold, violet or white. A page has one `MAIN`.
enum class Tone { MAIN, SECOND, REWARD, PREMIUM, QUIET };
enum class Gesture { TAP, SWIPE_UP, SWIPE_SIDEWAYS, SWIPE_ALL_WAYS };
enum class Axis { HORIZONTAL, VERTICAL };

/// A handle on one rectangle of a page, and the kit of everything that can be put in it. What is added later lies
/// on top. Words are localisation terms; an empty term makes a label for code to fill. Icons are in assets/icons/.
///
/// Build in a scene's step, a template or `engine::BuildTogether`, so that components are created once they are set up.
/// Sizes that suit the 640 x 1136 canvas: margins 24; a main button 400 x 104, a lesser one 280 x 84, a round one 88.
class Widget {
public:
    using Layout = engine::Layout;
    using Color = engine::Color;

    explicit Widget(engine::Object& object) : m_Object(&object) {}

    // The object behind the handle

    engine::Object& GetObject() const { return *m_Object; }
    engine::RectTransform& Rect() const { return Get<engine::RectTransform>(); }
    operator engine::Ref<engine::Object>() const { return m_Object; }
    template <class T>
    T& Add() const {
        return m_Object->Add<T>();
    }
    template <class T>
    T& Get() const {
        return *m_Object->Get<T>();
    }

    // Changes to this widget. The motions loop on unscaled time.

    Widget Named(std::string name) const;
    Widget Hidden() const;
    /// Degrees anticlockwise.
    Widget Tilted(float degrees) const;
    Widget Pulsing(float amount = 0.05f, float period = 1.2f) const;
    Widget Bobbing(float height = 8, float period = 2) const;
    Widget Wiggling() const;
    Widget Spinning(float secondsPerTurn) const;
    /// Springs up from nothing each time it is shown. Ask for it after any other motion.
    Widget Appearing(float delay = 0) const;
    /// Hides the widget until the returned element is scaled up.
    cScalableUiObject& PopIn() const;

    // Surfaces

    /// An empty rectangle to hold others.
    Widget Group(std::string name, const Layout& layout = At::Fill()) const;
    /// A raised plate that stops touches.
    Widget Card(const Layout& layout, Color color = Palette::WHITE) const;
    /// A flat rounded plate: by default a sunken part of a card.
    Widget Plate(const Layout& layout, Color color = Palette::FROST, float radius = 24) const;
    /// A dark pill for white words that lie over the game.
    Widget Pill(const Layout& layout, Color color = Palette::INK.WithAlpha(0.72f)) const;
    /// Dims what lies beneath, and stops touches.
    Widget Shade(float alpha = 0.66f) const;
    /// An opaque sky of that colour over distant peaks, which stops touches.
    Widget Sky(Color color) const;
    Widget Glow(const Layout& layout, Color color = Palette::WHITE) const;
    /// Slowly turning rays, for behind a reward.
    Widget Sunburst(const Layout& layout, Color color = Palette::WHITE.WithAlpha(0.55f)) const;

    // Words. All shrink to fit their rectangle.

    /// Heavy ink on a card.
    LabelWidget Heading(std::string_view term, const Layout& layout, float size = 48) const;
    /// Lighter, and wrapped.
    LabelWidget Body(std::string_view term, const Layout& layout, float size = 30) const;
    /// Heavy white with an ink outline, for over snow, sky or colour.
    LabelWidget Outlined(std::string_view term, const Layout& layout, float size = 48) const;
    /// Outlined words that breathe, to ask for a touch.
    LabelWidget Prompt(std::string_view term, const Layout& layout, float size = 42) const;
    /// A banner with folded tails, about 480 x 88. The result is its label.
    LabelWidget Ribbon(std::string_view term, const Layout& layout, Color color = Palette::CORAL) const;
    /// A small coloured pill with a word on it, about 140 x 40. The result is its label.
    LabelWidget Tag(std::string_view term, const Layout& layout, Color color = Palette::CORAL) const;

    // Pictures

    Widget Icon(std::string_view icon, const Layout& layout, Color tint = Palette::WHITE) const;
    /// For a one-colour icon that lies over the game.
    Widget OutlinedIcon(std::string_view icon, const Layout& layout, Color tint = Palette::WHITE) const;
    /// A pulsing "!" on the top right corner.
    Widget Badge() const;
    /// A hand that shows the gesture over and over; about 200 square.
    Widget GesturePicture(Gesture gesture, const Layout& layout) const;
    /// A hand that taps at the centre of the layout; about 96 square.
    Widget Finger(const Layout& layout) const;
    Widget Spinner(const Layout& layout, Color color = Palette::WHITE) const;
    /// The parent for a 3D model: its origin is the centre of the layout, and one of its units is `scale` canvas
    /// units. The camera looks along +z.
    engine::Object& ModelHolder(const Layout& layout, float scale, engine::Vec3 euler = {}) const;

    // Controls. With `eButton::NOT_SET` a button gets no `cButton`: name it, and listen to its `Control()`.

    ButtonWidget Button(cButton::eButton id, std::string_view term, const Layout& layout, Tone tone = Tone::MAIN) const;
    /// Round, with an icon and no words.
    ButtonWidget IconButton(cButton::eButton id, std::string_view icon, const Layout& layout,
                            Tone tone = Tone::SECOND) const;
    /// Words, if any, then a gem and a price, which is the button's `Price()` label.
    ButtonWidget PriceButton(cButton::eButton id, std::string_view term, const Layout& layout,
                             Tone tone = Tone::MAIN) const;
    /// Bare words, for the choice that a page does not press.
    ButtonWidget LinkButton(cButton::eButton id, std::string_view term, const Layout& layout,
                            Color color = Palette::SLATE) const;
    /// The round arrow in the top left corner. It answers the back key.
    ButtonWidget BackButton(cButton::eButton id) const;
    /// A row of about 480 x 84 with an icon, words and a switch that follows the on-or-off text `state`.
    ButtonWidget Toggle(cButton::eButton id, std::string_view icon, std::string_view term, cTextUpdater::eText state,
                        const Layout& layout) const;
    /// From 0 to `steps`, in whole numbers; about 400 x 64.
    engine::Slider& Slider(const Layout& layout, int steps) const;
    /// A progress bar from 0 to 1; about 400 x 28.
    engine::Slider& Bar(const Layout& layout, Color color = Palette::GOLD) const;
    /// A clipped window on content that is `length` long and starts at the top, or the left. Fill it through
    /// `Widget(view.m_Content->GetObject())`.
    engine::ScrollView& ScrollList(const Layout& layout, Axis axis, float length) const;

    // Counters. Their objects are the targets for flying rewards.

    cGemsDisplay& GemCounter(const Layout& layout = At::TopRight(-112, -58, 176, 56)) const;
    cTapesDisplay& TapeCounter(const Layout& layout = At::TopLeft(128, -58, 208, 56)) const;

private:
    engine::Object* m_Object;
};

/// A widget with a text on it. Each change answers the label itself.
class LabelWidget : public Widget {
public:
    using Widget::Widget;

    engine::Text& Text() const { return Get<engine::Text>(); }
    operator engine::Ref<engine::Text>() const { return Text(); }

    /// Words that need no translation: numbers, signs.
    LabelWidget Literal(std::string_view text) const;
    LabelWidget Colored(Color color) const;
    /// The gradient of rewards and records; for outlined words.
    LabelWidget Golden() const;
    LabelWidget Aligned(engine::Align align) const;
    LabelWidget Wrapped() const;
    /// Keeps the label showing that value. The kinds that are set from outside register with the UI manager.
    LabelWidget Shows(cTextUpdater::eText kind) const;
};

/// A button with a face that presses in, and that turns grey while it is locked.
class ButtonWidget : public Widget {
public:
    using Widget::Widget;

    engine::Button& Control() const { return Get<engine::Button>(); }
    /// The part that moves: add to this, not to the button.
    Widget Face() const;
    LabelWidget Label() const;
    LabelWidget Price() const;

    ButtonWidget AnswersBackKey() const;
    /// Puts an icon before the words.
    ButtonWidget WithIcon(std::string_view icon) const;
    /// Puts outlined words below the button.
    ButtonWidget WithCaption(std::string_view term) const;
};
