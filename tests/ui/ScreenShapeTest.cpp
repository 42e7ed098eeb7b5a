/*
 * Checks that the interface and the game camera adapt to tall screens and to cut-outs. Tests
 * choose the screen's size before they launch, report insets through the UI manager or a platform
 * message, and measure rectangles and scales afterwards. Insets are applied when a frame runs,
 * whereas the scalers act as soon as they are added, so the order of resizing, adding and running
 * frames matters throughout.
 */
#include "engine/core/Messages.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/flow/cCameraManager.h"
#include "scenes/pages/PageKit.h"
#include "support/GameTest.h"
#include "ui/cSafeRegionHelper.h"
#include "ui/cUIManager.h"
#include "ui/ciPhoneXLoad.h"
#include "ui/ciPhoneXScaler.h"

using namespace engine;
using eHelperType = cSafeRegionHelper::eHelperType;

namespace {

class ScreenShapeTest : public GameTest {
protected:
    static cUIManager& Ui() { return *Hub()->m_UIManager; }

    static RectTransform& AddRegion(eHelperType type, const Layout& layout) {
        auto& rect = RectTransform::Create("Region", *Ui().m_UIHolder, layout);
        rect.GetObject().Add<cSafeRegionHelper>().m_HelperType = type;
        return rect;
    }

    // The regions read the new borders during a frame, so one is run here.
    void SetInsets(float top, float bottom) {
        Ui().m_UIBorderTop = top;
        Ui().m_UIBorderBottom = bottom;
        RunFrames();
    }
};

} // namespace

TEST_F(ScreenShapeTest, AReportBeforeTheMainSceneIsKeptAndScaledByHeight) {
    Screen::Resize(1080, 2272);
    // No UI manager exists yet, so the report must wait for the launch. At this height the insets
    // are halved: 100 at the top becomes 50, and 40 at the left becomes 20.
    cUIManager::SetSafeAreas(100, 0, 40, 0);
    Launch();
    EXPECT_FLOAT_EQ(Ui().m_UIBorderTop, 50);
    EXPECT_FLOAT_EQ(Ui().m_UIBorderLeft, 20);
}

TEST_F(ScreenShapeTest, RegionsFollowTheInsetsWithoutAddingThemUp) {
    Launch();
    RectTransform& all = AddRegion(eHelperType::ALL, At::Fill());
    RectTransform& top = AddRegion(eHelperType::TOP, At::Top(0, -50, 100));
    // The region that fills the screen loses both insets, 80 + 40 = 120, and its centre moves by
    // half their difference, (40 - 80) / 2 = -20. The top one only moves down, from -50 to -130.
    SetInsets(80, 40);
    EXPECT_NEAR(all.SizeDelta().y, -120, 0.01f);
    EXPECT_NEAR(all.AnchoredPosition().y, -20, 0.01f);
    EXPECT_NEAR(top.AnchoredPosition().y, -130, 0.01f);

    // Counted from the base and not from the last place: -50 - 100 = -150. Added up it would be
    // -230.
    SetInsets(100, 0);
    EXPECT_NEAR(top.AnchoredPosition().y, -150, 0.01f);
    // The region must notice a position that it did not set itself. From the new base, -10 - 100 =
    // -110.
    top.SetAnchoredPosition({0, -10});
    RunFrames();
    EXPECT_NEAR(top.AnchoredPosition().y, -110, 0.01f) << "a move by the game is the new base";

    // Without insets nothing of the earlier ones may remain.
    SetInsets(0, 0);
    EXPECT_NEAR(all.SizeDelta().y, 0, 0.01f);
    EXPECT_NEAR(all.AnchoredPosition().y, 0, 0.01f);
}

TEST_F(ScreenShapeTest, ScalersActOnTallScreensAndUnderCutOutsOnly) {
    Screen::Resize(1080, 1920);
    Launch();
    // Makes a new logo at each call, since one that was scaled earlier would not show what the
    // present screen does.
    const auto scaled = [] { return Object::Create("Logo").Add<ciPhoneXScaler>().GetObject().LocalScale().x; };
    // The holder already has a scale that fits the canvas, so the factor for tall screens is
    // measured against it.
    const float fitted = Ui().m_UIHolder->LocalScale().x;
    Ui().m_UIHolder->Add<ciPhoneXLoad>();
    EXPECT_EQ(Ui().m_UIHolder->LocalScale().x, fitted);
    EXPECT_EQ(scaled(), 1);
    // Even an inset of 1 on a screen of normal height makes the logo smaller.
    SetInsets(1, 0);
    EXPECT_EQ(scaled(), 0.83f);

    // Takes the inset away first, so that the height alone is the cause.
    SetInsets(0, 0);
    Screen::Resize(1080, 2340);
    EXPECT_EQ(scaled(), 0.83f);
    Ui().m_UIHolder->Add<ciPhoneXLoad>();
    EXPECT_FLOAT_EQ(Ui().m_UIHolder->LocalScale().x, fitted * 0.85f);
}

TEST_F(ScreenShapeTest, OnlyATallScreenWidensTheGameCameraAndTheWideningOutlastsEveryView) {
    constexpr std::array HEIGHTS{1920, 2340};
    for (const int height : HEIGHTS) {
        Restart();
        // The new size is set between the restart and the launch, so the game starts up on it.
        Screen::Resize(1080, height);
        LaunchSeasoned();
        const float widening = height > 1920 ? cUIManager::TALL_SCREEN_ZOOM : 1;
        cCameraManager& cameras = *Hub()->m_CameraManager;
        const Camera& camera = *cameras.m_Camera;
        StartRide();
        // The manager's size is the plain one and the camera's the widened one. If the factor went
        // into the manager's too, it would be applied again at the next view.
        EXPECT_FLOAT_EQ(camera.m_OrthoSize, cameras.m_OrthoSize * widening) << height;

        cameras.SetState(cCameraManager::eCameraState::SUPER_JUMP_DEFAULT);
        // A view with a size of its own is widened as well: 3 becomes 3 times the factor.
        cameras.SetOrthoSize(3);
        EXPECT_FLOAT_EQ(camera.m_OrthoSize, 3 * widening) << height;
        // Going back must neither lose the factor nor apply it twice.
        cameras.SetState(cCameraManager::eCameraState::DEFAULT);
        EXPECT_FLOAT_EQ(camera.m_OrthoSize, cameras.m_OrthoSize * widening) << height;
    }
}

TEST_F(ScreenShapeTest, OnATallPhoneTheTitlesLogoAndTheServicesCardsStandSmaller) {
    constexpr std::array HEIGHTS{1920, 2340};
    std::array<float, HEIGHTS.size()> logo{}, card{};
    for (size_t index = 0; index < HEIGHTS.size(); ++index) {
        Restart();
        Screen::Resize(1080, HEIGHTS[index]);
        LaunchSeasoned();
        // The logo is compared by its own scale, which is 1 on the normal screen.
        logo[index] = Object::Find("Logo")->LocalScale().x;
        // Against a device overlay that keeps its size, as the canvases' own fitting differs with the height.
        const auto scale = [](std::string_view name) { return Object::Find(name, Inactive::INCLUDE)->LocalScale().x; };
        card[index] = scale("Overlay_LEADERBOARD") / scale("Overlay_SHARE");
    }
    EXPECT_EQ(logo, (std::array{1.0f, 0.83f}));
    EXPECT_FLOAT_EQ(card[0], 1);
    EXPECT_FLOAT_EQ(card[1], 0.85f);
}

TEST_F(ScreenShapeTest, NoWordOrControlOfAnyPageLiesUnderACutOut) {
    constexpr float CUT_OUT = 160;
    Screen::Resize(1080, 2340);
    LaunchSeasoned();
    // Sent the way the platform sends it, with the top inset first.
    Messages::Send("VantApp", "onSafeAreaChanged", "160,0,0,0");
    RunFrames(2);
    // Read only after the frames above, when the title has already moved out of the cut-out.
    const Layout safeArea = PageKit().Existing(ePage::TITLE_SCREEN).Rect().GetLayout();

    for (const Ref<cPage>& page : Ui().Pages()) {
        // Most pages cannot be shown out of turn, so they are given the safe area that the title has taken.
        PageWidget(*page).Rect().SetLayout(safeArea);
        // Includes inactive objects, so parts that appear only at times are checked too.
        for (const Ref<RectTransform>& rect : page->GetObject().GetAllInChildren<RectTransform>(Inactive::INCLUDE)) {
            const Object& object = rect->GetObject();
            // Content of a scroll view is left out, as it may lie outside the visible area until
            // it is scrolled.
            if ((object.Get<Text>() || object.Get<Button>()) && !object.GetInParents<ScrollView>()) {
                // Heights count from the bottom, so the upper edge may reach 2340 - 160 = 2180 at
                // most.
                EXPECT_LE(rect->ScreenRect().max.y, 2340 - CUT_OUT)
                    << page->GetObject().Name() << ": " << object.Name();
            }
        }
    }
}
