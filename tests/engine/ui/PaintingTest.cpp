/*
 * Renders canvases offscreen and compares single pixels with what was laid out there; distance
 * figures, icons and PaintsAt are tested without a rendered frame. PaintingTest covers the canvas
 * with an opaque blue panel, so blue means that nothing else was painted at a point. ColorAt reads
 * the picture that the last Draw kept, so Draw has to come first.
 */
#include "engine/host/OffscreenContext.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/Figure.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"

using namespace engine;

namespace {

constexpr Color RED{1, 0, 0};
constexpr Color BLUE{0, 0, 1};

class PaintingTest : public CanvasFixture {
protected:
    PaintingTest() {
        m_Camera.m_bDrawsCanvas = true;
        Add<Panel>(Root(), At::Fill()).m_Color = BLUE;
    }

    void Draw() {
        // Half the size of the fixture's screen, which makes one pixel of the picture one canvas
        // unit.
        m_Renderer.Draw(540, 960);
        m_Picture = m_Renderer.ReadBack();
    }

    /// At canvas units about the middle, rounded to halves.
    Color ColorAt(int x, int y) const {
        // Rows count from the top while y points up, hence the minus. A channel from 64 to 191
        // comes out as 0.5, a lower one as 0 and a higher one as 1, which leaves room for blending
        // and smoothed edges.
        const std::uint8_t* pixel = m_Picture.At(270 + x, 480 - y);
        const auto channel = [pixel](int index) { return std::round(pixel[index] / 127.5f) / 2; };
        return {channel(0), channel(1), channel(2)};
    }

    // Declared before the renderer, so that the context exists when the renderer is built and
    // outlives it: members are destroyed in reverse order.
    OffscreenContext m_Context{540, 960};
    Renderer m_Renderer;
    Texture m_Picture;
};

} // namespace

TEST(FigureTest, OverlappingOutlinesLeaveNoSeamInside) {
    Figure cross;
    cross.Fill(Path::Parse("M0 10 H30 V20 H0 Z M10 0 H20 V30 H10 Z"));
    const std::vector<float> distances = cross.Distances({{-5, 15}, 5, 5, 1}, 100);
    // Negative is inside. The samples run from x = -5 to 15 at y = 15. At x = 10 the point lies on
    // the side of the upright bar, yet must give -5, the distance to the corner at 10, 10, and not
    // 0. In the middle that corner is 5 away both ways, hence the root of 50.
    const std::vector<float> wanted{5, 0, -5, -5, -std::sqrt(50.0f)};
    for (size_t i = 0; i < wanted.size(); ++i)
        EXPECT_NEAR(distances[i], wanted[i], 0.01f) << i;
    // A line without its y and a line before any starting point are both refused.
    EXPECT_THROW(Path::Parse("M0 0 L5"), std::invalid_argument);
    EXPECT_THROW(Path::Parse("L5 5"), std::invalid_argument);
}

TEST_F(PaintingTest, ShapesLettersAndPicturesLandWhereTheyAreLaidOut) {
    auto& disc = Add<Panel>(Root(), At::Centre(0, 300, 100));
    disc.m_Radius = Panel::ROUND;
    disc.m_Color = RED;
    disc.GetObject().Add<CanvasGroup>().m_Alpha = 0.5f;

    auto& letter = Add<Text>(Root(), At::Centre(0, 0, 400));
    letter.m_Style.size = 300;
    letter.m_Outline = 0.1f;
    letter.SetText("I");

    auto texture = std::make_shared<Texture>(1, 2);
    texture->pixels = {255, 0, 0, 255, 0, 255, 0, 255};
    Add<Image>(Root(), At::Centre(0, -300, 100)).SetTexture(texture);

    Draw();
    // 45 above the disc's middle is within its radius of 50, and half red over blue gives the
    // halves. The point 45, 345 is about 63.6 from the middle: inside the square, outside the
    // disc.
    EXPECT_EQ(ColorAt(0, 345), (Color{0.5f, 0, 0.5f}));
    EXPECT_EQ(ColorAt(45, 345), BLUE);
    // Upwards along the letter: its fill, then the black outline, then the page again.
    EXPECT_EQ(ColorAt(0, 90), Color());
    EXPECT_EQ(ColorAt(0, 115), (Color{0, 0, 0}));
    EXPECT_EQ(ColorAt(0, 145), BLUE);
    // The image spans -350 to -250, so -260 is near its top and the first row of pixels has to be
    // the upper one.
    EXPECT_EQ(ColorAt(0, -260), RED);
}

TEST_F(PaintingTest, TheWorldIsLeftOutOnlyWhileAPageHidesAllOfIt) {
    Object::Create("GameCamera").Add<Camera>();
    AddModel(Object::Create("World"), "props/title/gift_box");
    Object& page = Root().Child(0);
    const auto trianglesDrawn = [this] {
        Draw();
        return m_Renderer.Stats().triangles;
    };
    const int hidden = trianglesDrawn();
    // Moved down by two units, the page leaves a strip uncovered at the top, enough for the world
    // to be needed.
    page.Get<RectTransform>()->SetAnchoredPosition({0, -2});
    EXPECT_GT(trianglesDrawn(), hidden);
    page.Get<RectTransform>()->SetAnchoredPosition({0, 0});
    // Back in place the page covers everything again, but at 0.99 the world shows through it.
    page.Add<CanvasGroup>().m_Alpha = 0.99f;
    EXPECT_GT(trianglesDrawn(), hidden);
}

TEST_F(PaintingTest, AModelIsDrawnInHierarchyOrderAndClipped) {
    Object& window = Add<Clipper>(Root(), At::Centre(0, 0, 60)).GetObject();
    Object& box = AddModel(window, "props/title/gift_box");
    box.SetLocalScale(Vec3(400));
    box.SetLocalPosition({0, -100, 0});
    Add<Panel>(Root(), At::Centre(0, 0, 20)).m_Color = RED;
    Draw();
    // The clip ends 30 units from the middle, so 25 shows the box and 35 the page. The red panel
    // comes after the window in the hierarchy and so lies over the model.
    EXPECT_EQ(ColorAt(0, 0), RED);
    EXPECT_NE(ColorAt(25, 0), BLUE);
    EXPECT_EQ(ColorAt(35, 0), BLUE);
}

TEST_F(PaintingTest, AnIconDrawnAsAPictureKeepsItsLayersInOrder) {
    const TexturePtr picture = Icons::Draw(*Icons::Find("gem"), 100);
    ASSERT_EQ(picture->width, 100);
    ASSERT_EQ(picture->height, 100);
    struct Sample {
        int x, y;
        Color color;
    };
    // From the back: the outline, the stone, then its facets; the corners stay clear.
    for (const auto& [x, y, color] : std::to_array<Sample>({{50, 60, Color::FromHex(0xff62d6)},
                                                            {50, 30, Color::FromHex(0xffc9f3)},
                                                            {50, 92, Color::FromHex(0x16264c)},
                                                            {2, 2, Color{0, 0, 0, 0}}})) {
        const std::uint8_t* pixel = picture->At(x, y);
        // All four channels are compared, so a clear corner must be black as well as transparent.
        const Vec4 wanted = color.Rgba() * 255.0f;
        for (int channel = 0; channel < Texture::CHANNELS; ++channel)
            EXPECT_NEAR(pixel[channel], wanted[channel], 3) << x << ", " << y << ": " << channel;
    }
}

using CanvasTest = CanvasFixture;

TEST_F(CanvasTest, PaintsOnlyWhereSomethingShows) {
    // CanvasTest is the bare fixture without the blue page, which would make every point a painted
    // one.
    Add<Panel>(Root(), At::Centre(100, 200, 100)).m_Radius = Panel::ROUND;
    Add<Panel>(Root(), At::Centre(-100, -200, 100)).GetObject().Add<CanvasGroup>().m_Alpha = 0;
    // The clipper ends at 250 and the panel inside it runs from 200 to 300, so 230 is painted and
    // 270 is cut off.
    auto& clipped = Add<Clipper>(Root(), At::Centre(-100, 200, 100));
    Add<Panel>(clipped.GetObject(), At::Centre(0, 50, 100));

    const std::pair<Vec2, bool> cases[] = {
        {{100, 200}, true},    {{100, 130}, false}, {{100, -200}, false},
        {{-100, -200}, false}, {{-100, 230}, true}, {{-100, 270}, false},
    };
    for (const auto& [point, painted] : cases)
        EXPECT_EQ(m_Canvas.PaintsAt(OnScreen(point)), painted) << point.x << ", " << point.y;
}
