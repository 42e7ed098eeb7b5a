#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TextLayoutTest : public EngineTest {
protected:
    /// The marks as they are drawn: '#' for an icon, '|' where a new line starts.
    std::string LayOut(std::string_view text, Vec2 box = {}) {
        m_Layout.LayOut(text, m_Style, {{0, 0}, box});
        std::string drawn;
        std::optional<float> baseline;
        for (const TextLayout::Mark& mark : m_Layout.Marks()) {
            if (mark.character == ' ' || mark.character == '\n')
                continue;
            if (std::exchange(baseline, mark.position.y).value_or(mark.position.y) != mark.position.y)
                drawn += '|';
            drawn += mark.icon ? '#' : static_cast<char>(mark.character);
        }
        return drawn;
    }

    TextStyle m_Style;
    TextLayout m_Layout;
};

} // namespace

TEST_F(TextLayoutTest, GoodTagsBecomeSpritesAndBadOnesStayText) {
    const std::map<std::string, std::string> cases{
        {"<sprite=1><sprite=0>", "10"}, {"5<sprite=10>", "5#"},      {"<sprite=999>", "<sprite=999>"},
        {"<sprite=-1>", "<sprite=-1>"}, {"<sprite=>", "<sprite=>"},  {"<sprite=1", "<sprite=1"},
        {"caf\xc3\xa9", "caf\xe9"},     {"a\xc3z\x80\xff", "a?z??"}, {"", ""},
    };
    for (const auto& [text, drawn] : cases)
        EXPECT_EQ(LayOut(text), drawn) << text;
}

TEST_F(TextLayoutTest, LinesBreakAtSpacesAndNewlinesOnly) {
    m_Style.shrink = false;
    LayOut("one two");
    const Vec2 box{m_Layout.Size().x + 1, 500};
    EXPECT_EQ(LayOut("one two one\ntwo", box), "onetwoone|two");
    m_Style.wrap = true;
    EXPECT_EQ(LayOut("one two one\ntwo", box), "onetwo|one|two");
    EXPECT_EQ(LayOut("unbreakableword one", box), "unbreakableword|one");

    LayOut("one two one");
    const Vec2 wider{m_Layout.Size().x + 1, 500};
    EXPECT_EQ(LayOut("one two one two", wider), "onetwo|onetwo") << "centred lines are balanced";
    m_Style.align = Align::LEFT;
    EXPECT_EQ(LayOut("one two one two", wider), "onetwoone|two");
}

TEST_F(TextLayoutTest, ATextShrinksJustEnoughToFitAndIsAlignedInItsBox) {
    m_Style.align = Align::RIGHT;
    m_Style.verticalAlign = VerticalAlign::BOTTOM;
    LayOut("Fits", {200, 100});
    EXPECT_EQ(m_Layout.FontSize(), m_Style.size);
    EXPECT_NEAR(m_Layout.Marks().front().position.x, 200 - m_Layout.Size().x, 0.01f);
    EXPECT_NEAR(m_Layout.Marks().front().position.y, 0, 0.01f);

    LayOut("This does not fit at all", {200, 100});
    EXPECT_LE(m_Layout.Size().x, 200);
    EXPECT_GT(m_Layout.Size().x, 185);
}

TEST_F(TextLayoutTest, ATextThatMayBeCutShrinksALittleThenEndsInAnEllipsisWithinItsBox) {
    constexpr char32_t ELLIPSIS = U'\u2026';
    const Vec2 box{240, 60};
    m_Style.ellipsis = true;
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Ann", false},
        {"Bartholomew", false},
        {std::string(24, 'W'), true},
        {std::string(60, 'i'), true},
        {"Ann Marie Louisa Beatrix              Holstein", true},
        {std::string(20000, 'W'), true},
    };
    for (const auto& [text, cut] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        const std::string drawn = LayOut(text, box);
        const std::vector<TextLayout::Mark>& marks = m_Layout.Marks();
        EXPECT_LE(m_Layout.Size().x, box.x);
        EXPECT_GT(m_Layout.FontSize(), m_Style.size * 0.7f);
        EXPECT_EQ(marks.back().character == ELLIPSIS, cut);
        if (!cut)
            continue;
        // As much as fits, and nothing but the text's beginning before the ellipsis.
        EXPECT_GT(m_Layout.Size().x, box.x * 0.85f);
        EXPECT_NE(marks.end()[-2].character, ' ');
        for (size_t index = 0; index + 1 < marks.size(); ++index)
            ASSERT_EQ(marks[index].character, static_cast<char32_t>(text[index]));
    }

    m_Style.wrap = true;
    LayOut(std::string(60, 'i'), box);
    EXPECT_NE(m_Layout.Marks().back().character, ELLIPSIS) << "a wrapped text is not cut";
}
