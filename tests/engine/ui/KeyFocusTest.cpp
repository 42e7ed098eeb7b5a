/*
 * Moves a key focus over a canvas with tab, presses what holds it with Enter, and checks what
 * makes it go away. The fixture lays out lettered buttons whose clicks append their letter to
 * m_Clicks, so the order and number of presses read as one string. Keys and touches go in through
 * the input layer, frames are run, and the outcome is read back from KeyFocus, the frame rectangle
 * and m_Clicks. The buttons stay inactive until ShowButtons; the slider and list tests destroy
 * them and add controls of their own.
 */
#include "engine/ui/KeyFocus.h"
#include "engine/input/Keys.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

/// A page of five buttons in three rows, as they are read: "a" and "b" side by side at the top, a little apart in
/// height, "c" in the middle, the main button "m" below it, and a locked "x" that tab must pass over.
class KeyFocusTest : public CanvasFixture {
protected:
    KeyFocusTest() {
        // Added out of reading order, and b lies 10 units higher than a. Sorting by height alone
        // or by creation would put b first, so the expected a, b shows that nearly level controls
        // count as one row, read from the left.
        AddButton(At::Centre(150, 310, 160, 80), 'b');
        AddButton(At::Centre(-150, 300, 160, 80), 'a');
        AddButton(At::Centre(0, -250, 200, 80), 'm').m_bAnswersEnter = true;
        AddButton(At::Centre(0, 0, 120), 'c');
        AddButton(At::Centre(0, -400, 120), 'x').SetInteractable(false);
        // The look of the frame lies over its control, and must not take the touches from it.
        m_Frame = &RectTransform::Create("Frame", Root(), At::Centre(0, 0, 0));
        // The negative margin lets the panel reach 8 units beyond the rectangle, while m_Frame
        // itself keeps the exact size of the control, which is what the tests measure.
        Add<Panel>(m_Frame->GetObject(), At::Fill(-8));
        KeyFocus::SetFrame(*m_Frame);
        Frame();
    }

    Button& AddButton(const Layout& layout, char letter) {
        // Made inactive first, so that a main button is listed as it becomes active.
        Object& object = RectTransform::Create(std::string(1, letter), Root(), layout).GetObject();
        object.SetActive(false);
        auto& button = object.Add<Button>();
        button.m_OnClick.Add(this, [this, letter] { m_Clicks += letter; });
        m_Buttons[letter] = &button;
        return button;
    }

    void ShowButtons() {
        for (const auto& [letter, button] : m_Buttons)
            button->GetObject().SetActive(true);
        Frame();
    }

    /// As the interface answers the keys, once a frame.
    void Frame() {
        RunFrames();
        Button::AnswerEnterKey();
    }

    // Both halves of the stroke are in before the first frame runs, so a key that is already up
    // again must still count.
    void Hit(Key key) {
        PressKey(key);
        ReleaseKey(key);
        for (int frame = 0; frame < 3; ++frame)
            Frame();
    }

    /// Down and up on free space.
    void Touch(Vec2 point) {
        // A frame runs after each half, so down and up are seen in different frames. The press
        // alone is enough to end the focus, as the ending "a touch elsewhere" shows.
        Input::Press(OnScreen(point));
        Frame();
        Input::Release(OnScreen(point));
        Frame();
    }

    /// The letter of the focused button, or "-".
    char Focused() const {
        // Answers '?' when the focus is on something m_Buttons does not list, such as the slider,
        // so that it cannot be mistaken for no focus.
        for (const auto& [letter, button] : m_Buttons)
            if (KeyFocus::Focused().Get() == button)
                return letter;
        return KeyFocus::Focused() ? '?' : '-';
    }

    // Gives the focus after each stroke and not just the last: three tabs from nowhere give "abc".
    std::string Walk(Key key, int steps) {
        std::string walk;
        for (int step = 0; step < steps; ++step) {
            Hit(key);
            walk += Focused();
        }
        return walk;
    }

    /// Takes the buttons away, and puts a slider of three steps in the middle of the screen.
    Slider& OnlyASlider() {
        for (const auto& [letter, button] : m_Buttons)
            button->GetObject().Destroy();
        // The map must let go of the destroyed buttons, or Focused and ShowButtons would go
        // through dangling pointers.
        m_Buttons.clear();
        auto& slider = Add<Slider>(Root(), At::Centre(0, 0, 300, 60));
        // The slider starts at 0, so whole numbers leave it the values 0, 1 and 2.
        slider.m_Max = 2;
        slider.m_bWholeNumbers = true;
        return slider;
    }

    std::map<char, Button*> m_Buttons;
    RectTransform* m_Frame = nullptr;
    std::string m_Clicks;
};

} // namespace

TEST_F(KeyFocusTest, TabReadsThePageFromTheTopAndWrapsBothWays) {
    ShowButtons();
    EXPECT_EQ(Focused(), '-') << "the focus starts nowhere";
    // Four buttons take part, so the fifth tab is back at a. Backwards from a come m and then c.
    EXPECT_EQ(Walk(Key::TAB, 5), "abcma");
    EXPECT_EQ(Walk(Key::SHIFT_TAB, 2), "mc");
    // Free space: the top row ends at 260 and c reaches up to 60. Nothing is pressed, and only the
    // focus is lost.
    Touch({0, 150});
    EXPECT_EQ(Walk(Key::SHIFT_TAB, 1), "m") << "from nowhere shift and tab starts at the end";
    EXPECT_EQ(m_Clicks, "");
}

TEST_F(KeyFocusTest, TheFrameLiesOverTheFocusedControlOnTopAndTakesNoTouch) {
    ShowButtons();
    EXPECT_FALSE(m_Frame->GetObject().IsActive());
    Walk(Key::TAB, 3);
    ASSERT_EQ(Focused(), 'c');
    EXPECT_TRUE(m_Frame->GetObject().IsActive());
    // Two pixels make a canvas unit here. c is 120 units wide, so its edges lie 120 pixels from
    // the middle of the screen at 540, 960.
    EXPECT_AT(m_Frame->ScreenRect().min, 540 - 120, 960 - 120);
    EXPECT_AT(m_Frame->ScreenRect().max, 540 + 120, 960 + 120);
    EXPECT_EQ(Root().Children().back(), &m_Frame->GetObject()) << "drawn above every page of its canvas";

    // It follows the control as it moves.
    m_Buttons['c']->GetRectTransform().SetAnchoredPosition({40, 20});
    Frame();
    EXPECT_AT(m_Frame->ScreenRect().Centre(), 540 + 80, 960 + 40);

    Touch({40, 20});
    EXPECT_EQ(m_Clicks, "c") << "a click goes through the frame";
    EXPECT_EQ(Focused(), '-') << "and takes the focus away";
    EXPECT_FALSE(m_Frame->GetObject().IsActive());
}

TEST_F(KeyFocusTest, EnterPressesTheFocusedControlAndSpaceKeepsToTheMainButton) {
    ShowButtons();
    Hit(Key::ENTER);
    EXPECT_EQ(m_Clicks, "m") << "with no focus Enter is the main button's";
    // Two tabs put the focus on b. Enter then presses b, but space still presses m, which turns
    // "m" into "mbm" and leaves the focus where it was.
    Walk(Key::TAB, 2);
    Hit(Key::ENTER);
    Hit(Key::SPACE);
    EXPECT_EQ(m_Clicks, "mbm");
    EXPECT_EQ(Focused(), 'b');

    // Space presses nothing where the main button spends, focused or not.
    m_Buttons['m']->m_bAnswersSpace = false;
    Walk(Key::TAB, 2);
    ASSERT_EQ(Focused(), 'm');
    Hit(Key::SPACE);
    EXPECT_EQ(m_Clicks, "mbm");
}

TEST_F(KeyFocusTest, TheFocusGoesWithItsControlOrItsPage) {
    // Each ending takes the focus from c in its own way. They run in the order of their names, not
    // as written here, so no round may depend on another.
    const std::map<std::string, std::function<void(Button&)>> endings{
        {"locked", [](Button& button) { button.SetInteractable(false); }},
        {"hidden", [](Button& button) { button.GetObject().SetActive(false); }},
        {"covered", [this](Button&) { Add<Panel>(Root(), At::Fill()).m_bBlocksTouches = true; }},
        {"under a modal canvas",
         [this](Button&) {
             Canvas& sheet = AddCanvas();
             // Switched off while the flag is set, so that the canvas is already modal at the
             // moment it becomes active.
             sheet.GetObject().SetActive(false);
             sheet.m_bModal = true;
             sheet.GetObject().SetActive(true);
         }},
        {"a touch elsewhere",
         [](Button&) {
             Input::Press(OnScreen({0, 150}));
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        ShowButtons();
        // Three tabs reach c only from nowhere, so each round relies on the one before having
        // ended without a focus.
        Walk(Key::TAB, 3);
        ASSERT_EQ(Focused(), 'c');
        end(*m_Buttons['c']);
        Frame();
        EXPECT_EQ(Focused(), '-');
        EXPECT_FALSE(m_Frame->GetObject().IsActive());
        Hit(Key::ENTER);
        EXPECT_EQ(m_Clicks.find('c'), std::string::npos) << "Enter goes to the main button, if it can be pressed";
        // From here on the round is undone, whichever ending ran. A modal canvas or a blocking
        // panel left behind would keep c from the focus in the next round. A hidden c is brought
        // back by ShowButtons.
        for (Canvas* canvas : Canvas::All())
            if (canvas != &m_Canvas)
                canvas->GetObject().Destroy();
        for (const Ref<Panel>& panel : Root().GetAllInChildren<Panel>())
            if (panel->m_bBlocksTouches)
                panel->GetObject().Destroy();
        Input::Release(OnScreen({0, 150}));
        m_Buttons['c']->SetInteractable(true);
        m_Clicks.clear();
    }
}

TEST_F(KeyFocusTest, EnterAndTheSideArrowsStepAFocusedSliderAndStopAtItsEnds) {
    Slider& slider = OnlyASlider();
    Frame();
    const auto values = [&](Key key, int presses) {
        std::vector<float> seen;
        for (int press = 0; press < presses; ++press) {
            Hit(key);
            seen.push_back(slider.Value());
        }
        return seen;
    };
    EXPECT_EQ(values(Key::RIGHT, 1), (std::vector<float>{0})) << "an arrow steps only a focused slider";
    Hit(Key::TAB);
    EXPECT_EQ(values(Key::ENTER, 3), (std::vector<float>{1, 2, 2})) << "the top is not followed by the bottom";
    EXPECT_EQ(values(Key::LEFT, 3), (std::vector<float>{1, 0, 0}));
    EXPECT_EQ(values(Key::RIGHT, 1), (std::vector<float>{1}));
    // Only the side arrows step the slider, so up leaves the value at 1.
    EXPECT_EQ(values(Key::UP, 1), (std::vector<float>{1}));

    // With the focus gone, the arrows are swipes again.
    Touch({0, 300});
    // Pressed but not released, and looked at right after, while the swipe is still under way as a
    // touch.
    PressKey(Key::RIGHT);
    RunFrames();
    EXPECT_TRUE(Input::GetTouch());
}

TEST_F(KeyFocusTest, TabScrollsAListToWhatLiesOutOfSight) {
    for (const auto& [letter, button] : m_Buttons)
        button->GetObject().Destroy();
    m_Buttons.clear();
    // A window of 200 on a column of 1000 that shows only the first of four rows.
    auto& view = Add<ScrollView>(Root(), At::Centre(0, 0, 200));
    view.GetObject().Add<Clipper>();
    view.m_Content = &RectTransform::Create("List", view.GetObject(), At::Top(0, 0, 200, 1000).Pivot(0.5f, 1));
    for (const char letter : {'p', 'q', 'r', 's'}) {
        // The rows are 100 high, with their centres 60, 210, 360 and 510 below the top of the
        // list. Unscrolled, the centre of q lies 10 units below the window of 200, so the second
        // tab already has to scroll.
        const float y = -60.0f - 150.0f * static_cast<float>(letter - 'p');
        auto& button = Add<Button>(view.m_Content->GetObject(), At::Top(0, y, 200, 100));
        button.m_OnClick.Add(this, [this, letter] { m_Clicks += letter; });
        m_Buttons[letter] = &button;
    }
    Frame();
    // Asks which control is found at the middle of the focused one. A row that the Clipper cuts
    // off there is not found, so this tells more than the focus does. Something must have the
    // focus, as it is dereferenced.
    const auto inSight = [] {
        const Vec2 centre = KeyFocus::Focused()->GetRectTransform().ScreenRect().Centre();
        return EventSystem::ControlAt(centre) == KeyFocus::Focused();
    };
    for (const char wanted : std::string("pqrs")) {
        Hit(Key::TAB);
        EXPECT_EQ(Focused(), wanted);
        EXPECT_TRUE(inSight()) << wanted;
    }
    Hit(Key::ENTER);
    EXPECT_EQ(Walk(Key::SHIFT_TAB, 3), "rqp");
    EXPECT_TRUE(inSight());
    EXPECT_EQ(m_Clicks, "s");
}

TEST_F(KeyFocusTest, AnArrowTypedInTheFrameOfTheTabThatFramesASliderStepsIt) {
    Slider& slider = OnlyASlider();
    Frame();
    // Both strokes are in before any frame runs, so nothing is focused yet when the arrow arrives.
    // It has to wait for the tab to take effect; taken at once it would be a swipe, and the slider
    // would stay at 0.
    for (const Key key : {Key::TAB, Key::RIGHT}) {
        PressKey(key);
        ReleaseKey(key);
    }
    for (int frame = 0; frame < 3; ++frame)
        Frame();
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_FALSE(Input::GetTouch()) << "the arrow was taken for a swipe";
}
