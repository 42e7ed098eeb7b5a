/*
 * Adds the pick-up flights and the gate's arrow to the GAME_TEXT page, which must already exist
 * with its gem and tape counters, since each flight ends at one of them. BuildRideHud puts
 * cInGameItemCollect on the page and hands it the two flights. The arrow runs on a component of
 * its own.
 */
#include "engine/animation/ClipPlayer.h"
#include "scenes/RideScene.h"
#include "scenes/pages/PageKit.h"
#include "ui/cGemsDisplay.h"
#include "ui/cTapesDisplay.h"
#include "ui/hud/cInGameItemCollect.h"
#include "ui/hud/cUIGateDirectionIcon.h"
#include "ui/hud/cUiGemPickup.h"
#include "ui/hud/cUiTapePickup.h"

using namespace engine;

namespace {

cUiGemPickup& AddGemFlight(const PageWidget& hud) {
    const Widget gem = hud.Icon("gem", At::Centre(0, 170, 64));
    auto& flight = gem.Add<cUiGemPickup>();
    flight.m_MovingGem = gem;
    // Inactive objects are included so that the counter is found even while the page is off. The
    // next line uses the result at once, so the counter must be there.
    flight.m_GemDisplay = hud.GetObject().GetInChildren<cGemsDisplay>(Inactive::INCLUDE);
    flight.m_TargetPosition = flight.m_GemDisplay->GetObject();
    flight.m_MoveCurve = {{0, 0}, {1, 1, 2, 0}};
    flight.m_ScaleCurve = Curve::Smooth({{0, 0.6f}, {0.25f, 1.5f}, {1, 0.7f}});
    return flight;
}

cUiTapePickup& AddTapeFlight(const PageWidget& hud) {
    const Widget tape = hud.Icon("tape", At::Centre(0, 60, 64));
    auto& flight = tape.Add<cUiTapePickup>();
    flight.m_MovingTape = tape;
    flight.m_TapeDisplay = hud.GetObject().GetInChildren<cTapesDisplay>(Inactive::INCLUDE);
    flight.m_fDuration = 1.1f;
    // The first key is at 0.4, so the tape stays in the middle for the first 0.4 of its flight,
    // while it swells to three times its size, and then leaves for the counter.
    flight.m_MoveCurve = {{0.4f, 0}, {1, 1, 1.5f, 0}};
    flight.m_ScaleCurve = Curve::Smooth({{0, 0}, {0.18f, 3}, {0.3f, 2.5f}, {0.45f, 2.6f}, {1, 0.9f}});
    flight.m_RotationCurve = Curve::Smooth({{0, -40}, {0.2f, 10}, {0.45f, -6}, {1, 360}});
    return flight;
}

void AddGateArrow(const PageWidget& hud) {
    // The icon measures the screen by this frame, which keeps to the bottom edge whatever the screen's shape.
    const Vec2 half = PageKit::REFERENCE_RESOLUTION / 2.0f;
    const Widget frame = hud.Group("GateArrowFrame", At::Bottom(0, half.y, 2 * half.x, 2 * half.y));
    const Widget root = frame.Group("GateArrow", At::Centre(half.x, -half.y, 120));
    root.Add<ClipPlayer>().AddClips("clips/ui/gate_arrow");

    const Widget picture = root.Group("Icon");
    picture.GetObject().SetLocalScale(Vec3(0));
    // The pointer has a group of its own so that turning it leaves the multiplier upright.
    const Widget arrow = picture.Group("Arrow");
    arrow.Icon("gate_pointer", At::Centre(0, 0, 220));

    auto& icon = root.Add<cUIGateDirectionIcon>();
    icon.m_RectTransform = root.Rect();
    icon.m_Icon = picture;
    icon.m_ArrowRectTransform = arrow;
    icon.m_MultiplierText = picture.Outlined("", At::Centre(0, 0, 96, 64), 56);
}

} // namespace

void BuildRideHud() {
    const PageWidget hud = PageKit().Existing(cPage::ePage::GAME_TEXT);
    auto& collect = hud.Add<cInGameItemCollect>();
    collect.m_GemPickup = AddGemFlight(hud);
    collect.m_TapePickup = AddTapeFlight(hud);
    AddGateArrow(hud);
}
