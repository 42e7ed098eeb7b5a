/*
 * Drives the game through its menus to the share sheet, then checks the shared picture, its place
 * in the card, and a notice raised while the sheet is open. The scripts given to Play wait for a
 * button or an overlay before going on, so the checks after them start from a known page. The
 * picture is compared with the live screen by the dark pixels under the score label, so no digits
 * have to be recognised.
 */
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "platform/device/DeviceOverlays.h"
#include "platform/localisation/Localisation.h"
#include "scenes/overlays/NoticeView.h"
#include "support/Painted.h"
#include "support/ScriptTest.h"
#include "ui/screens/cResultsScreen.h"
#include "ui/widgets/cPopupNativeSizer.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class ShareScoreTest : public ScriptTest {
protected:
    /// A run given up at once, and its score shared from the results.
    void OpenTheShareSheet() {
        SkipTutorials();
        Play(R"(until buttons TITLE_SCREEN_PLAY
                press TITLE_SCREEN_PLAY
                until buttons CONTINUE_SCREEN_EXIT
                press CONTINUE_SCREEN_EXIT
                until buttons GAME_RESULT_SHARE
                press GAME_RESULT_SHARE
                until overlay share 1
                wait 1)");
    }
};

} // namespace

namespace {

/// Which pixels of the label's place in the picture are dark.
std::vector<bool> DarkPixels(const Texture& picture, const Text& label) {
    const Rect place = label.GetRectTransform()->ScreenRect();
    // The label's place is in screen units and the picture in pixels. A picture twice as wide as
    // Screen::WIDTH has a scale of 2, so an edge at 100 falls on pixel 200.
    const float scale = static_cast<float>(picture.width) / Screen::WIDTH;
    std::vector<bool> dark;
    // Screen y and the picture's rows run in opposite directions, so y 0 reads row height - 1. A
    // pixel is dark when its second channel is below 128.
    for (int y = RoundToInt(place.min.y * scale); y < RoundToInt(place.max.y * scale); ++y)
        for (int x = RoundToInt(place.min.x * scale); x < RoundToInt(place.max.x * scale); ++x)
            dark.push_back(picture.At(x, picture.height - 1 - y)[1] < 128);
    return dark;
}

} // namespace

TEST_F(ShareScoreTest, ThePictureShowsTheWholeScoreEvenWhileItIsStillCountingUp) {
    SkipTutorials();
    Play(R"(until buttons TITLE_SCREEN_PLAY
            press TITLE_SCREEN_PLAY
            until buttons CONTINUE_SCREEN_EXIT
            press CONTINUE_SCREEN_EXIT
            until buttons GAME_RESULT_SHARE)");
    const std::string score = std::to_string(ToInt(Hub()->m_GameManager->m_RunData->m_fScore));
    const Ref<Text> label = Object::Find<cResultsScreen>()->m_FinalScoreText;
    // The label must still be short of the score here, or the test would not cover sharing during
    // the count.
    ASSERT_NE(label->GetText(), score);

    Play("press GAME_RESULT_SHARE\nuntil overlay share 1");
    const TexturePtr shared =
        Texture::Decode(Files::Read(Application::DataPath("cache/images/screenshot_image.png")).value());
    ASSERT_TRUE(shared);
    // DarkPixels scales by each picture's own width, so only pictures of the same size give lists
    // that can be compared pixel by pixel.
    ASSERT_EQ(shared->width, m_Options.width);
    ASSERT_EQ(shared->height, m_Options.height);

    // By now the count is over and the confetti has fallen.
    Play("back\nwait 10");
    ASSERT_EQ(label->GetText(), score);
    // The frame drawn after the count is the reference for the picture taken during it.
    const std::vector<bool> digits = DarkPixels(GetDriver().Draw(), *label);
    // Two places without any dark pixels would also be equal, so enough of them must be there
    // first.
    EXPECT_GT(std::ranges::count(digits, true), 1000);
    EXPECT_TRUE(DarkPixels(*shared, *label) == digits);
}

TEST_F(ShareScoreTest, TheSheetKeepsThePicturesOwnSizeAndScalesItIntoTheCard) {
    OpenTheShareSheet();
    const RectTransform& picture = *Object::Find<cPopupNativeSizer>()->m_TheImage->GetRectTransform();
    const Vec2 pixels(m_Options.width, m_Options.height);
    // The rect keeps the full pixel size while its place on the screen is under half the width, so
    // the fitting is done by scale and not by resizing.
    EXPECT_EQ(picture.SizeDelta(), pixels);
    const Vec2 shown = picture.ScreenRect().Size();
    EXPECT_LT(shown.x, Screen::Size().x / 2);
    EXPECT_NEAR(shown.x / shown.y, pixels.x / pixels.y, 0.05f);
}

TEST_F(ShareScoreTest, ANoticeWaitsUnseenForTheSheetSoThatItCoversNoneOfItsButtons) {
    OpenTheShareSheet();
    platform::DeviceOverlays::Get().ShowNotice("System/GameServices/SignedIn");
    Play("wait 5\nexpect buttons has OVERLAY_CLOSE");
    // The notice already exists as an object while the sheet is open, but paints nothing.
    const Ref<NoticeView> notice = Object::Find<NoticeView>();
    ASSERT_TRUE(notice);
    EXPECT_FALSE(painted::Shows(notice->GetObject()));

    Play("press OVERLAY_OK\nuntil overlay none\nwait 0.5");
    EXPECT_THAT(painted::Texts(notice->GetObject()),
                testing::ElementsAre(platform::Localisation::Get("System/GameServices/SignedIn")));
    // The object is still held here; only its painting has to have ended.
    Play("wait 3");
    EXPECT_FALSE(painted::Shows(notice->GetObject()));
}
