#pragma once

#include "scenes/pages/Widget.h"
#include "ui/cPage.h"
#include "ui/cTapToPlay.h"

namespace engine {
class Canvas;
}

/// How a page comes and goes, in about a quarter of a second of unscaled time.
enum class Transition {
    /// Up from the bottom edge.
    SLIDE,
    /// Springs from the middle while its background fades in.
    POP,
    /// Closes in from beyond the edges as it fades in.
    ZOOM,
    FADE,
    /// White-out for the length of a change of state.
    FLASH,
};

/// A page being built. As a widget it is the safe area of the screen: at least 640 x 1136 less any cut-outs, and up
/// to about 1400 high, so hang things from the nearest edge. It is active exactly while the page is shown, which
/// makes it the place for the page's own components.
class PageWidget : public Widget {
public:
    explicit PageWidget(cPage& page);

    cPage& Page() const { return *m_Page; }
    /// The page's first child.
    Widget Content() const;
    /// Beneath everything else, out to the very edges of the screen.
    Widget Background() const;

    /// A full page's name, at the top between the back button and the gem counter.
    LabelWidget Title(std::string_view term) const;
    /// Makes the page wait for a touch, and says so near the bottom unless the term is empty.
    cTapToPlay& TapToContinue(std::string_view term = "UI/General/TapToContinue") const;

private:
    cPage* m_Page;
};

/// A white card that grows downward as rows are added to it, and stays centred.
class StackWidget : public Widget {
public:
    /// The width of a row on a card of the usual width.
    static constexpr float ROW_WIDTH = 472;

    /// `layout` gives the card's place and width.
    StackWidget(const Widget& parent, const Layout& layout);

    using Widget::Body;
    using Widget::Button;
    using Widget::Heading;

    /// An empty row, to be filled freely.
    Widget Row(float height) const;
    /// A ribbon across the card's top edge; add it first.
    LabelWidget Heading(std::string_view term, Color color = Palette::TEAL) const;
    /// As high as its words need, or as `lines` lines for words that come later.
    LabelWidget Body(std::string_view term, int lines = 0) const;
    /// A large icon before turning rays.
    Widget Picture(std::string_view icon, Color tint = Palette::WHITE) const;
    ButtonWidget Button(cButton::eButton id, std::string_view term, Tone tone = Tone::MAIN) const;
    /// The quiet way out, below the buttons.
    ButtonWidget Link(cButton::eButton id, std::string_view term) const;
    /// A cross on the top right corner. It answers the back key.
    ButtonWidget CloseButton(cButton::eButton id) const;
};

/// A card over the dimmed screen.
class PopupWidget : public StackWidget {
public:
    PopupWidget(const PageWidget& page, const Layout& layout) : StackWidget(page, layout), m_Page(page) {}

    /// The screen around the card.
    const PageWidget& Screen() const { return m_Page; }

private:
    PageWidget m_Page;
};

/// Makes pages under the main scene's canvas. They may be built in any order: the kit knows which lies over which.
class PageKit {
public:
    /// Called in every frame that a page rests, fully shown.
    using Behaviour = std::function<void(engine::Animator&)>;

    static constexpr engine::Vec2 REFERENCE_RESOLUTION{640, 1136};

    /// A scene's step: the UI camera, the canvas and the event system. It comes before any page.
    static engine::Canvas& BuildCanvas();
    /// The frame round the control that the keyboard has focused, white outlined in ink as the lockers' choice is.
    /// It goes from canvas to canvas with the focus.
    static void BuildFocusFrame(engine::Canvas& canvas);
    /// A canvas of its own above the game, for what the device shows. It starts inactive; while active it takes all
    /// input, and the back key arrives at its `engine::Canvas::m_OnBack`.
    static Widget DeviceOverlay(std::string name);

    PageKit();

    /// A page that lets the game show through.
    PageWidget Overlay(cPage::ePage id, Transition transition = Transition::FADE,
                       const Behaviour& whileShown = {}) const;
    /// A page that covers the screen with a sky of that colour over distant peaks.
    PageWidget FullPage(cPage::ePage id, engine::Color sky = Palette::SKY) const;
    PopupWidget Popup(cPage::ePage id, const Behaviour& whileShown = {}) const;
    /// One line and a picture, low on the screen so that the ride stays in view. The page freezes the game, hides
    /// the HUD and waits for the gesture; the result can change any of that.
    cTapToPlay& TutorialCard(cPage::ePage id, std::string_view term, Gesture gesture) const;
    /// The same with an icon for a picture; it waits for a tap, or for Enter or space.
    cTapToPlay& TutorialCard(cPage::ePage id, std::string_view term, std::string_view icon) const;

    /// A page that an earlier step has built, to add to it.
    PageWidget Existing(cPage::ePage id) const;

    /// A button of no size in the middle of `where`, which only the keys reach: Enter, and space where it may, press it
    /// while a touch there would reach its page. For what waits for a tap and has no button of its own.
    static engine::Button& KeysOnlyButton(const Widget& where, std::string name = "Key");
    /// Such a button on a card that waits for a tap, which continues as a tap does.
    static void ContinueOnKeys(const Widget& card, cTapToPlay& wait);

private:
    engine::Object* m_Root;
};
