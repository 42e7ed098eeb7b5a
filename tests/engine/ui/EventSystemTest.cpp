/*
 * Drives buttons, sliders, lists and modal canvases with simulated touches, keys and wheel turns,
 * and checks who answers. Buttons made by AddButton append their letter to m_Clicks, so one string
 * records both which were clicked and in what order. Input takes effect in the frames that run
 * after it, which Tap and Drag do themselves and other input needs RunFrames for.
 * EventSystem::SetOn is a static switch, so a test that loops has to turn it on again.
 */
#include "engine/input/Keys.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

class EventSystemTest : public CanvasFixture {
protected:
    Button& AddButton(Object& parent, const Layout& layout, char letter) {
        auto& button = Add<Button>(parent, layout);
        button.m_OnClick.Add(this, [this, letter] { m_Clicks += letter; });
        return button;
    }

    /// A window of 200 x 200 on a column that is 1000 high.
    ScrollView& AddList() {
        auto& view = Add<ScrollView>(Root(), At::Centre(0, 0, 200));
        view.GetObject().Add<Clipper>();
        // The pivot at the top edge keeps the list's top at the window's top. The list is 800
        // units longer than its window, and a vertical position of 1 is the top, 0 the bottom.
        view.m_Content = RectTransform::Create("List", view.GetObject(), At::Top(0, 0, 200, 1000).Pivot(0.5f, 1));
        return view;
    }

    std::string m_Clicks;
};

} // namespace

TEST_F(EventSystemTest, AClickNeedsTheFingerToComeDownAndUpOnTheTopmostButton) {
    AddButton(Root(), At::Centre(0, 0, 200), 'a');
    AddButton(Root(), At::Centre(100, 0, 100), 'b');
    Tap({0, 0});
    // Button a spans x from -100 to 100 and b from 50 to 150, so both lie under 75 and the later
    // one, b, wins.
    Tap({75, 0});
    Drag({0, 0}, {0, 300});
    Drag({0, 300}, {0, 0});
    // The finger moves but never leaves the button, so this counts as a click, unlike the two
    // drags before it that start or end outside.
    Drag({-80, 0}, {0, 0});
    EXPECT_EQ(m_Clicks, "aba");
}

TEST_F(EventSystemTest, WhatStopsAButtonFromBeingPressed) {
    // The shade is added to the page after the button and so lies in front of it. The group acts
    // from the parent, and the last obstacle does not touch the button at all.
    const std::map<std::string, std::function<void(Button&)>> obstacles{
        {"locked", [](Button& button) { button.SetInteractable(false); }},
        {"hidden", [](Button& button) { button.GetObject().SetActive(false); }},
        {"group", [](Button& button) { button.GetObject().Parent()->Add<CanvasGroup>().m_bInteractable = false; }},
        {"shade", [](Button& button) { Add<Panel>(*button.GetObject().Parent(), At::Fill()).m_bBlocksTouches = true; }},
        {"switched off", [](Button&) { EventSystem::SetOn(false); }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        SCOPED_TRACE(name);
        // Undoes the "switched off" obstacle, which, unlike the others, does not go away with its
        // page.
        EventSystem::SetOn(true);
        Object& page = RectTransform::Create("Page", Root(), At::Fill()).GetObject();
        Button& button = AddButton(page, At::Centre(0, 0, 100), 'a');
        ASSERT_EQ(EventSystem::LiveControls().size(), 1U);
        // Centres are in Screen units: the canvas of 540 x 960 is 1080 x 1920 there, with its
        // middle at (540, 960).
        EXPECT_AT(EventSystem::LiveControls().front().centre, 540, 960);

        // Even under a finger that is already down.
        Input::Press(OnScreen({0, 0}));
        RunFrames();
        obstruct(button);
        Input::Release(OnScreen({0, 0}));
        RunFrames();
        EXPECT_FALSE(button.IsHeld());
        Tap({0, 0});
        EXPECT_EQ(m_Clicks, "");
        EXPECT_TRUE(EventSystem::LiveControls().empty());
        page.Destroy();
    }
}

TEST_F(EventSystemTest, NoButtonSeesAKeyOrACancelledTouch) {
    AddButton(Root(), At::Fill(), 'a');
    // The last argument sets this press apart from a finger's, so the button that fills the canvas
    // must ignore it.
    Input::Press(OnScreen({0, 0}), 0, false);
    Input::Release(OnScreen({0, 0}));
    RunFrames(3);
    Input::Press(OnScreen({0, 0}));
    RunFrames();
    // Pausing cancels the touch that is down, and the frames after resuming must not turn it into
    // a click.
    m_Engine->SetPaused(true);
    m_Engine->SetPaused(false);
    RunFrames(3);
    EXPECT_EQ(m_Clicks, "");
}

TEST_F(EventSystemTest, AModalCanvasTakesAllInputEvenWithTheEventSystemOff) {
    AddButton(Root(), At::Fill(), 'g');
    Canvas& overlay = AddCanvas();
    overlay.GetObject().SetActive(false);
    overlay.m_bModal = true;
    overlay.m_OnBack.Add(this, [this] { m_Clicks += '<'; });
    // A second handler beside the one that records the letter: the click both adds 'o' and closes
    // the overlay.
    AddButton(overlay.GetObject(), At::Centre(0, 0, 100), 'o').m_OnClick.Add(this, [&] {
        overlay.GetObject().SetActive(false);
    });

    // This finger is down on the button behind when the overlay opens, which has to cancel the
    // touch. The tap that follows hits the overlay clear of its button, so neither press adds a
    // letter.
    Input::Press(OnScreen({0, 200}));
    RunFrames();
    overlay.GetObject().SetActive(true);
    RunFrames();
    EXPECT_EQ(Input::GetTouch()->phase, TouchPhase::CANCELLED);
    Input::Release(OnScreen({0, 200}));
    Tap({0, 200});
    RunFrames(2);

    EventSystem::SetOn(false);
    // The overlay takes the back key and adds '<', after which the game must no longer see it.
    Input::PressBack();
    RunFrames();
    EXPECT_FALSE(Input::BackPressed());
    Tap({0, 0});
    EXPECT_FALSE(Input::GetTouch()) << "the touch that closed the overlay must not reach the game";
    EXPECT_EQ(m_Clicks, "<o");

    // With the overlay gone and the event system still off, touches reach the game again.
    Tap({0, 0});
    EXPECT_TRUE(Input::GetTouch());
}

TEST_F(EventSystemTest, KeysReachOnlyAMainButtonThatATouchCouldPress) {
    // As the interface answers once a frame; a touch that the game gets is a dot.
    const auto hit = [this](Key key) {
        Button::AnswerEnterKey();
        PressKey(key);
        ReleaseKey(key);
        for (int frame = 0; frame < 3; ++frame) {
            RunFrames();
            Button::AnswerEnterKey();
            if (Input::GetTouch() && Input::GetTouch()->phase == TouchPhase::BEGAN)
                m_Clicks += '.';
        }
    };
    const auto answerEnter = [](Button& button) {
        // The flag is taken up when a button becomes active, so the button is switched off and on
        // around the change.
        button.GetObject().SetActive(false);
        button.m_bAnswersEnter = true;
        button.GetObject().SetActive(true);
    };
    // Clear of the middle of the screen, where space touches.
    Button& main = AddButton(Root(), At::Centre(0, -300, 100), 'm');
    answerEnter(main);
    hit(Key::ENTER);
    hit(Key::SPACE);
    // The main button now declines space but still claims the page, so the next press gives
    // neither a letter nor a dot.
    main.m_bAnswersSpace = false;
    hit(Key::SPACE);
    EXPECT_EQ(m_Clicks, "mm") << "space on a page is its main button's or nothing";

    Panel& shade = Add<Panel>(Root(), At::Fill());
    shade.m_bBlocksTouches = true;
    hit(Key::ENTER);
    hit(Key::SPACE);
    EXPECT_EQ(m_Clicks, "mm") << "a page in front without a main button hides the one behind";
    shade.GetObject().Destroy();
    main.GetObject().SetActive(false);
    hit(Key::SPACE);
    EXPECT_EQ(m_Clicks, "mm.") << "with no page in front space is the game's";

    // A button with no area, for the keys alone, on a page that takes touches where it stands.
    Object& page = RectTransform::Create("Page", Root(), At::Fill()).GetObject();
    Add<Panel>(page, At::Fill()).m_bBlocksTouches = true;
    Button& keys = AddButton(RectTransform::Create("Frame", page, At::Fill()).GetObject(), At::Centre(0, 0, 0), 'k');
    keys.m_bKeysOnly = true;
    answerEnter(keys);
    hit(Key::ENTER);
    Panel& cover = Add<Panel>(Root(), At::Fill());
    cover.m_bBlocksTouches = true;
    hit(Key::ENTER);
    EXPECT_EQ(m_Clicks, "mm.k") << "a button for the keys alone answers them while its page is in front";
    cover.GetObject().Destroy();
    page.Destroy();

    main.GetObject().SetActive(true);
    Canvas& overlay = AddCanvas();
    overlay.GetObject().SetActive(false);
    overlay.m_bModal = true;
    answerEnter(AddButton(overlay.GetObject(), At::Centre(0, 300, 100), 'o'));
    overlay.GetObject().SetActive(true);
    // Main is active again behind the overlay and also answers Enter. Just 'o' may be added,
    // although the event system is off.
    EventSystem::SetOn(false);
    hit(Key::ENTER);
    EXPECT_EQ(m_Clicks, "mm.ko") << "a modal canvas takes Enter with the rest";
}

TEST_F(EventSystemTest, KeysMissAButtonThatIsNotDrawnYetAsATouchDoes) {
    // A main button on a card of its own, clear of the middle of the screen, where space touches.
    Object& card = RectTransform::Create("Card", Root(), At::Centre(0, -300, 300)).GetObject();
    Add<Panel>(card, At::Fill()).m_bBlocksTouches = true;
    Button& main = AddButton(card, At::Centre(0, 0, 100), 'm');
    Button& keys = AddButton(card, At::Centre(0, 0, 0), 'k');
    keys.m_bKeysOnly = true;
    keys.m_bAnswersSpace = false;
    // The button alone answers Enter, as it becomes active.
    const auto enter = [this](Button& button) {
        button.GetObject().SetActive(false);
        button.m_bAnswersEnter = true;
        button.GetObject().SetActive(true);
        m_Clicks.clear();
        Input::PressEnter();
        RunFrames();
        Button::AnswerEnterKey();
        // Switching the button off and on once more withdraws it, so that the next call tests its
        // own button and not this one as well.
        button.m_bAnswersEnter = false;
        button.GetObject().SetActive(false);
        button.GetObject().SetActive(true);
        return m_Clicks;
    };
    const std::vector<std::pair<std::string, std::function<void(RectTransform&)>>> unseen{
        {"popping in from nothing", [](RectTransform& rect) { rect.GetObject().SetLocalScale(Vec3(0)); }},
        {"below the screen", [](RectTransform& rect) { rect.SetAnchoredPosition(rect.AnchoredPosition() - 700.0f); }},
        {"beyond the right edge",
         [](RectTransform& rect) { rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(400, 0)); }},
    };
    RectTransform& cardRect = *card.Get<RectTransform>();
    for (const auto& [name, hide] : unseen) {
        SCOPED_TRACE(name);
        hide(main.GetRectTransform());
        EXPECT_EQ(enter(main), "");
        EXPECT_EQ(enter(keys), "k") << "its card is drawn";
        // Scale and position are both put back whichever way was used, before the card is hidden
        // in its turn.
        main.GetObject().SetLocalScale(Vec3(1));
        main.GetRectTransform().SetAnchoredPosition(Vec2(0));
        hide(cardRect);
        EXPECT_EQ(enter(keys), "") << "a button for the keys alone waits for what holds it";
        card.SetLocalScale(Vec3(1));
        cardRect.SetAnchoredPosition({0, -300});
        EXPECT_EQ(enter(main), "m");
    }

    // An area of nothing does not make a button one for the keys alone.
    main.GetRectTransform().SetSizeDelta(Vec2(0));
    EXPECT_EQ(enter(main), "");
}

TEST_F(EventSystemTest, ASliderFollowsTheFingerInWholeSteps) {
    auto& slider = Add<Slider>(Root(), At::Centre(0, 0, 200, 40));
    slider.m_Max = 2;
    slider.m_bWholeNumbers = true;
    std::vector<float> values;
    slider.m_OnValueChanged.Add(this, [&](float value) { values.push_back(value); });
    // The track runs from x = -100 to 100 for values from 0 to 2. The press at -90 rounds to the 0
    // already set and reports nothing; the moves to -22 and 80 give 0.78 and 1.8, so 1 and 2
    // follow. Past the end it stays at 2, even with the finger above the slider.
    Drag({-90, 0}, {250, 100});
    Tap({10, 0});
    EXPECT_EQ(values, (std::vector<float>{1, 2, 1}));
}

TEST_F(EventSystemTest, ADragThatStartsOnAButtonScrollsTheListAndClicksNothing) {
    ScrollView& view = AddList();
    AddButton(view.m_Content->GetObject(), At::Top(0, -150, 200, 100), 'a');
    AddButton(view.m_Content->GetObject(), At::Top(0, -260, 200, 100), 'b');
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 1);
    Tap({0, -50});
    // The window ends at y = -100 and the second button lies wholly below that, so the Clipper has
    // to keep the touch from it.
    Tap({0, -160});
    EXPECT_EQ(m_Clicks, "a") << "the second button lies outside the window";

    // Moving the list by 100 of its 800 spare units would bring it from 1 to 0.875. The limit of
    // 0.92 leaves room for a drag that takes hold a little late.
    Drag({0, -50}, {0, 50});
    const float released = view.VerticalPosition();
    EXPECT_LT(released, 0.92f);
    // The list glides on after the release, by more than 0.1 or 80 units, and then comes to a full
    // stop.
    RunSeconds(5);
    EXPECT_LT(view.VerticalPosition(), released - 0.1f);
    EXPECT_EQ(view.Velocity(), Vec2(0));
    EXPECT_EQ(m_Clicks, "a");
}

TEST_F(EventSystemTest, AListSpringsBackFromItsEndsAndAnswersTheWheelUnlessItIsLocked) {
    ScrollView& view = AddList();
    // Pulling down at the top carries the list past its end, above 1, until the release lets it
    // spring back.
    Drag({0, 90}, {0, -90});
    EXPECT_GT(view.VerticalPosition(), 1);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 1);

    // A turn far longer than the list stops at the bottom without overshooting.
    Input::TurnWheel(-100);
    RunFrames();
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0);

    view.SetVerticalPosition(0.5f);
    view.SetInteractable(false);
    // The frames that Drag runs would answer the wheel too, so one check covers both.
    Input::TurnWheel(1);
    Drag({0, 90}, {0, -90});
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.5f);
}
