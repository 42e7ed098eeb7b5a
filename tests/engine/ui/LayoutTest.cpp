/*
 * Checks where rectangles end up after a resize, a new parent, a turn or a change of content.
 * Places are given in canvas units and read back in units or in pixels, two to a unit on the
 * fixture's screen of 1080 by 1920.
 */
#include "engine/text/Text.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/RowLayout.h"

using namespace engine;
using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, RectanglesKeepToTheirAnchorsWhenTheScreenChangesShape) {
    auto& sheet = RectTransform::Create("Sheet", Root(), At::Fill(10, 20, 30, 40));
    auto& corner = RectTransform::Create("Corner", sheet.GetObject(), At::TopRight(-50, -25, 100, 50));
    // The margins run left, top, right, bottom: 540 - 10 - 30 = 500 and 960 - 20 - 40 = 900.
    EXPECT_AT(sheet.Size(), 500, 900);
    EXPECT_AT(corner.ScreenRect().max, 1080 - 60, 1920 - 40);

    Screen::Resize(1080, 2340);
    RunFrames();
    EXPECT_AT(sheet.Size(), 500, 1110);
    EXPECT_AT(corner.ScreenRect().max, 1080 - 60, 2340 - 40);
    EXPECT_AT(corner.AnchoredPosition(), -50, -25);

    Screen::Resize(1000, 1000);
    RunFrames();
    // The scale is the smaller of 1000 / 540 and 1000 / 960, so that 540 by 960 units still fit.
    // The 1000 pixels are then 960 units both ways.
    EXPECT_AT(Root().Get<RectTransform>()->Size(), 960, 960);
}

TEST_F(LayoutTest, AReparentedRectangleStaysPutAndReadsItsPlaceAnew) {
    auto& counter = RectTransform::Create("Counter", Root(), At::TopLeft(70, -80, 100));
    auto& gem = RectTransform::Create("Gem", Root(), At::Centre(0, 0, 10));
    gem.GetObject().SetParent(counter.GetObject());
    // From the top left corner the gem's middle is at 270, -480 and the counter's at 70, -80; the
    // difference is the new position.
    EXPECT_AT(gem.AnchoredPosition(), 200, -400);
    EXPECT_AT(gem.ScreenRect().Centre(), 540, 960);
}

TEST_F(LayoutTest, APointIsInsideByTheTurnedAndScaledRectangle) {
    auto& rect = RectTransform::Create("Diamond", Root(), At::Centre(0, 0, 100));
    rect.GetObject().SetLocalEuler({0, 0, 45});
    // Half the diagonal is about 70.7, so 65 along the axis is inside. The point 45, 45 is some
    // 63.6 from the middle, in a direction where the turned edge is only 50 away.
    EXPECT_TRUE(rect.ContainsScreenPoint(OnScreen({65, 0})));
    EXPECT_FALSE(rect.ContainsScreenPoint(OnScreen({45, 45})));
    rect.GetObject().SetLocalScale(Vec3(0));
    EXPECT_FALSE(rect.ContainsScreenPoint(OnScreen({1, 1})));
}

TEST_F(LayoutTest, ARowCentresWhatItHoldsAndShrinksToFit) {
    Object& row = Add<RowLayout>(Root(), At::Centre(0, 0, 200, 50)).GetObject();
    auto& icon = RectTransform::Create("Icon", row, At::Centre(0, 0, 40));
    auto& price = Add<Text>(row, {});
    RunFrames();
    EXPECT_AT(icon.AnchoredPosition(), 0, 0);

    // The empty text took no room. Now the content is wider than the 200 of the row and is shrunk
    // until the icon starts at the row's left edge.
    price.SetText("A price far too long for it");
    RunFrames();
    EXPECT_NEAR(icon.ScreenRect().min.x, OnScreen({-100, 0}).x, 0.1f);
}
