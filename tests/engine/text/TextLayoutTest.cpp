#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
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

    /// Each mark's left edge as drawn, in the text's order.
    std::vector<float> Lefts() const {
        std::vector<float> lefts;
        for (const TextLayout::Mark& mark : m_Layout.Marks())
            lefts.push_back(mark.position.x - mark.offset.x * m_Layout.FontSize());
        return lefts;
    }

    TextStyle m_Style;
    TextLayout m_Layout;
};

} // namespace

TEST_F(TextLayoutTest, GoodTagsBecomeSpritesAndBadOnesStayText) {
    const std::map<std::string, std::string> cases{
        {"<sprite=1><sprite=0>", "10"},
        {"5<sprite=10>", "5#"},
        {"<sprite=999>", "<sprite=999>"},
        {"<sprite=-1>", "<sprite=-1>"},
        {"<sprite=>", "<sprite=>"},
        {"<sprite=1", "<sprite=1"},
        {"caf\xc3\xa9", "caf\xe9"},
        {"a\xc3z\x80\xff", "a?z??"},
        {"", ""},
        // Written longer than need be, half of a UTF-16 pair, past the last character.
        {"a\xc0\xafz\xe0\x80\x80", "a?z?"},
        {"\xed\xa0\x80\xed\xbf\xbf", "??"},
        {"\xf4\x90\x80\x80", "?"},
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
    EXPECT_EQ(LayOut("unbreakable one", {m_Layout.Size().x * 2, 500}), "unbreakable|one");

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

    // Cut in a narrow box, whole again in a wide one.
    const std::string name = "Ann Marie Louisa Beatrix Holstein";
    LayOut(name, box);
    ASSERT_EQ(m_Layout.Marks().back().character, ELLIPSIS);
    EXPECT_EQ(LayOut(name, {box.x * 4, box.y}), "AnnMarieLouisaBeatrixHolstein");

    m_Style.wrap = true;
    LayOut(std::string(60, 'i'), box);
    EXPECT_NE(m_Layout.Marks().back().character, ELLIPSIS) << "a wrapped text is not cut";
}

TEST_F(TextLayoutTest, AWrappedWordTooWideForItsBoxAtAnySizeBreaksWithinIt) {
    m_Style.wrap = true;
    struct Case {
        std::string text;
        Vec2 box;
        bool shrink;
    };
    const std::vector<Case> cases{
        {"unbreakableword one", {150, 500}, false},
        {std::string(80, 'W'), {600, 72}, true},
        {std::string(578, 'x'), {600, 234}, true},
        {"A title with " + std::string(40, 'M') + " in it", {600, 150}, true},
    };
    for (const auto& [text, box, shrink] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        m_Style.shrink = shrink;
        std::string drawn = LayOut(text, box);
        EXPECT_LE(m_Layout.Size().x, box.x);
        EXPECT_LE(m_Layout.Size().y, box.y);
        EXPECT_GT(m_Layout.LineCount(), 1);
        for (const TextLayout::Mark& mark : m_Layout.Marks())
            EXPECT_LE(mark.position.x + mark.advance * m_Layout.FontSize(), box.x + 0.01f);
        std::erase(drawn, '|');
        std::string letters = text;
        std::erase(letters, ' ');
        EXPECT_EQ(drawn, letters) << "every letter is kept, in order";
    }

    // A word that fits once the letters shrink a little is not broken, as the game's own words never are.
    m_Style.shrink = true;
    LayOut("unbreakableword");
    const Vec2 nearly{m_Layout.Size().x * 0.9f, 500};
    EXPECT_EQ(LayOut("unbreakableword", nearly), "unbreakableword");

    // A letter keeps the marks on it.
    LayOut("x\u0301x\u0301x\u0301x\u0301x\u0301x\u0301");
    LayOut("x\u0301x\u0301x\u0301x\u0301x\u0301x\u0301", {m_Layout.Size().x * 0.4f, 500});
    const std::vector<TextLayout::Mark>& marks = m_Layout.Marks();
    for (size_t i = 1; i < marks.size(); ++i) {
        if (marks[i].character == U'\u0301') {
            EXPECT_EQ(marks[i].position.y, marks[i - 1].position.y) << "a mark on the line of its letter";
        }
    }
}

TEST_F(TextLayoutTest, EveryScriptIsDrawnFromAFaceThatHoldsIt) {
    Font& own = Font::Get(m_Style.weight);
    // Greek, Cyrillic, Hebrew, Arabic, Chinese, Japanese, Korean and an emoji.
    const std::vector<std::pair<std::string, char32_t>> cases{
        {"\u0391\u03b8\u03b7\u03bd\u03ac", U'\u03b8'},
        {"\u0416\u0435\u043d\u044f", U'\u0416'},
        {"\u05d3\u05e0\u05d4", U'\u05d3'},
        {"\u0633\u0627\u0631\u0629", U'\u0633'},
        {"\u738b\u79c0\u82f1", U'\u738b'},
        {"\u3055\u304f\u3089", U'\u3055'},
        {"\ud55c\uc9c0\ubbfc", U'\ud55c'},
        {"Mia \U0001f600", U'\U0001f600'},
    };
    for (const auto& [text, character] : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(own.Holds(character)) << "the game's typeface lacks it, or this shows nothing";
        Font* face = Font::Fallback(m_Style.weight, character);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->Holds(character));
        LayOut(text);
        for (const TextLayout::Mark& mark : m_Layout.Marks()) {
            EXPECT_NE(mark.glyph, &own.Box());
            EXPECT_FALSE(mark.glyph->stencil.IsEmpty() && mark.character != ' ');
        }
    }

    // Latin stays in the game's own face, and what no font holds is one box for each character.
    LayOut("Ann");
    for (const TextLayout::Mark& mark : m_Layout.Marks())
        EXPECT_EQ(mark.glyph, &own.GetGlyph(mark.character));
    LayOut("a\u0378b");
    ASSERT_EQ(m_Layout.Marks().size(), 3u);
    EXPECT_EQ(m_Layout.Marks()[1].glyph, &own.Box());
    EXPECT_FALSE(own.Box().stencil.IsEmpty());
    // Joiners and variation selectors change their neighbours and are never drawn.
    LayOut("a\u200d\ufe0fb");
    for (const TextLayout::Mark& mark : m_Layout.Marks())
        EXPECT_NE(mark.glyph, &own.Box());
}

TEST_F(TextLayoutTest, RightToLeftNamesReadInTheirOrderAndArabicLettersJoin) {
    m_Style.align = Align::LEFT;
    // Hebrew alone: the first letter stands rightmost.
    LayOut("\u05d3\u05e0\u05d4");
    std::vector<float> lefts = Lefts();
    EXPECT_TRUE(std::ranges::is_sorted(lefts, std::greater<>()));

    // Latin, then Hebrew read from the right, then a number that reads left to right.
    LayOut("Dan \u05d3\u05e0 12");
    lefts = Lefts();
    ASSERT_EQ(lefts.size(), 9u);
    EXPECT_LT(lefts[0], lefts[1]);
    EXPECT_LT(lefts[2], lefts[4]) << "Dan comes first";
    EXPECT_GT(lefts[4], lefts[5]) << "the Hebrew reads from the right";
    EXPECT_LT(lefts[7], lefts[8]) << "its number from the left";

    // Brackets hold what they hold, turned to face it, whichever way that reads.
    LayOut("\u05d3\u05d5\u05d3 2024 (TLV) Dan");
    lefts = Lefts();
    ASSERT_EQ(lefts.size(), 18u);
    const std::vector<size_t> drawnOrder{15, 13, 10, 9, 4};
    for (size_t i = 1; i < drawnOrder.size(); ++i)
        EXPECT_LT(lefts[drawnOrder[i - 1]], lefts[drawnOrder[i]]) << "Dan ( TLV ) 2024, from the left";
    EXPECT_EQ(m_Layout.Marks()[9].glyph, &Font::Get(m_Style.weight).GetGlyph(')'));
    LayOut("Dan (\u05d3\u05d5\u05d3 12) x");
    lefts = Lefts();
    EXPECT_LT(lefts[4], lefts[7]);
    EXPECT_LT(lefts[5], lefts[11]);
    EXPECT_LT(lefts[11], lefts[13]);

    // A Hebrew name with an ellipsis ends on its left.
    m_Style.ellipsis = true;
    std::string longName;
    for (int i = 0; i < 12; ++i)
        longName += "\u05d3\u05e0\u05d4";
    LayOut(longName, {120, 60});
    ASSERT_EQ(m_Layout.Marks().back().character, U'\u2026');
    lefts = Lefts();
    EXPECT_EQ(std::ranges::min(lefts), lefts.back());
    m_Style.ellipsis = false;

    // Beh at the start of a word has another shape than alone.
    LayOut("\u0628");
    const Glyph* alone = m_Layout.Marks().front().glyph;
    LayOut("\u0628\u0628");
    EXPECT_NE(m_Layout.Marks().front().glyph, alone);
}

TEST_F(TextLayoutTest, MarksSitOnTheirLetters) {
    m_Style.align = Align::LEFT;
    for (const std::string text : {"x\u0301", "Z\u0336\u0337", "\u05e9\u05c1", "\u0628\u064e"}) {
        SCOPED_TRACE(text);
        LayOut(text);
        const std::vector<TextLayout::Mark>& marks = m_Layout.Marks();
        ASSERT_GE(marks.size(), 2u);
        const float size = m_Layout.FontSize();
        // A mark may reach a little past the letter's advance, as the dot of shin does on its right arm.
        const float start = std::ranges::min(Lefts()) - 0.1f * size;
        const float end = start + (marks.front().advance + 0.2f) * size;
        for (size_t i = 1; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].cluster, marks[0].cluster) << "never parted from the letter";
            const Field& field = marks[i].glyph->stencil.GetField();
            const float middle = marks[i].position.x + field.bounds.Centre().x / Glyph::UNITS_PER_EM * size;
            EXPECT_GT(middle, start);
            EXPECT_LT(middle, end);
        }
    }
}

TEST_F(TextLayoutTest, AMarkLeavesTheGamesOwnKerningOfTheLettersAroundItAsItWas) {
    m_Style.align = Align::LEFT;
    // Marks that the game's own typeface holds, under, over and before any letter.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Ta", "T\u0323a"},
        {"xy", "x\u0308y"},
        {"ab", "\u0301ab"},
    };
    for (const auto& [bare, marked] : cases) {
        SCOPED_TRACE(marked);
        LayOut(bare);
        const Vec2 size = m_Layout.Size();
        const float last = m_Layout.Marks().back().position.x;
        LayOut(marked);
        EXPECT_NEAR(m_Layout.Marks().back().position.x, last, 0.01f);
        EXPECT_NEAR(m_Layout.Size().x, size.x, 0.01f);
    }
}
