/*
 * Draws the small pictures that pages are made of: icons, a badge, gesture hints, a spinner, model
 * holders and a snowy backdrop. GesturePicture sends a tap to Finger and other gestures to
 * AddSwipes, and both add the same hand and move it with a looping clip. The clips find their
 * targets by child name, so the names given to the groups and those in the keys have to match.
 * Sizes are mostly fractions of the laid-out height, so a picture keeps its proportions at any
 * size.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ring.h"
#include "scenes/pages/WidgetParts.h"

using namespace engine;
using namespace Palette;
using namespace WidgetParts;

namespace {

/// Where the hand icon's fingertip is.
constexpr Vec2 FINGERTIP{0.39f, 0.88f};
// Length of one stroke in the swipe clip; four directions make a loop of 4.4.
constexpr float STROKE_TIME = 1.1f;

/// A group whose origin is the fingertip.
Widget AddHand(const Widget& parent, float size) {
    // With the pivot on the fingertip, moving, scaling or tilting the hand keeps the fingertip as
    // the fixed point, so the clips can aim it straight at a spot.
    const Widget hand = parent.Group("Hand", At::Centre(0, 0, size).Pivot(FINGERTIP.x, FINGERTIP.y));
    hand.Add<CanvasGroup>();
    hand.Icon("hand", At::Fill());
    return hand.Tilted(18);
}

// GesturePicture handles a tap before it gets here. Whatever is not one of the two named swipes
// gets all four directions, clockwise from up.
std::vector<Vec2> Directions(Gesture gesture) {
    if (gesture == Gesture::SWIPE_UP)
        return {{0, 1}};
    if (gesture == Gesture::SWIPE_SIDEWAYS)
        return {{1, 0}, {-1, 0}};
    return {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
}

void AddSwipes(const Widget& picture, const std::vector<Vec2>& directions) {
    const float size = picture.Rect().Size().y;
    Clip clip("Swipe");
    float start = 0;
    for (const Vec2& direction : directions) {
        const Vec2 at = direction * size * 0.34f;
        // The angle is measured from the right: {1, 0} gives no tilt, {0, 1} gives 90 degrees.
        picture.OutlinedIcon("arrow", At::Centre(at.x, at.y, size * 0.25f), TEAL)
            .Tilted(glm::degrees(std::atan2(direction.y, direction.x)));

        const Vec3 reach(direction * size * 0.2f, 0);
        // STEP makes the hand jump to the start of its stroke instead of gliding there from the
        // end of the last one. It rests for 0.3, then sweeps to the far side by 0.7.
        clip.Key("Hand.anchored", start, -reach, Ease::STEP).Key("Hand.anchored", start + 0.3f, -reach);
        clip.Key("Hand.anchored", start + 0.7f, reach, Ease::OUT);
        clip.Key("Hand.scale", start, 1.15f, Ease::STEP).Key("Hand.scale", start + 0.25f, 1);
        clip.Key("Hand.alpha", start, 0).Key("Hand.alpha", start + 0.1f, 1);
        // Alpha is 0 at both ends of a stroke, so the jump between strokes is not seen. The first
        // stroke fades from 0.98 to 1.1, where the second begins.
        clip.Key("Hand.alpha", start + STROKE_TIME - 0.12f, 1).Key("Hand.alpha", start + STROKE_TIME, 0);
        start += STROKE_TIME;
    }
    AddHand(picture, size * 0.5f);
    Animate(picture, clip.Looping());
}

} // namespace

Widget Widget::Icon(std::string_view icon, const Layout& layout, Color tint) const {
    const Widget widget = Group("Icon", layout);
    auto& image = widget.Add<Image>();
    image.SetIcon(icon);
    image.m_Color = tint;
    return widget;
}

Widget Widget::OutlinedIcon(std::string_view icon, const Layout& layout, Color tint) const {
    const Widget widget = Icon(icon, layout, tint);
    auto& image = widget.Get<Image>();
    // The outline grows with the icon up to a limit: a height of 40 asks for 3, and gets it unless
    // 1.5 borders is less.
    image.m_Outline = std::min(widget.Rect().Size().y * 0.075f, 1.5f * BORDER);
    image.m_OutlineColor = INK;
    return widget;
}

Widget Widget::Badge() const {
    const Widget badge = Group("Badge", At::TopRight(-8, -8, 40));
    Raise(badge, CORAL, Panel::ROUND, 0);
    badge.Icon("alert", At::Fill(7));
    return badge.Pulsing(0.18f, 0.8f);
}

Widget Widget::GesturePicture(Gesture gesture, const Layout& layout) const {
    const Widget picture = Group("Gesture", layout);
    const float size = picture.Rect().Size().y;
    if (gesture == Gesture::TAP)
        picture.Finger(At::Centre(-size * 0.12f, size * 0.17f, size * 0.6f));
    else
        AddSwipes(picture, Directions(gesture));
    return picture;
}

Widget Widget::Finger(const Layout& layout) const {
    const Widget finger = Group("Finger", layout);
    const float size = finger.Rect().Size().y;
    finger.Pill(At::Centre(0, 0, size * 0.46f), CORAL.WithAlpha(0.4f));
    auto& ripple = finger.Group("Ripple", At::Centre(0, 0, size * 0.85f)).Add<Ring>();
    ripple.m_Color = CORAL;
    ripple.m_Thickness = size * 0.09f;
    AddHand(finger, size);

    const Vec3 lifted(size * 0.08f, -size * 0.1f, 0);
    Clip clip("Tap");
    // The hand lands at 0.3, presses until 0.5 and is back at 1 where it began, so the loop closes
    // without a jump.
    clip.Key("Hand.anchored", 0, lifted).Key("Hand.anchored", 0.3f, 0, Ease::IN).Key("Hand.anchored", 0.5f, 0);
    clip.Key("Hand.scale", 0, 1.08f).Key("Hand.scale", 0.3f, 0.92f, Ease::IN).Key("Hand.scale", 0.5f, 0.92f);
    clip.Key("Hand.anchored", 1, lifted).Key("Hand.scale", 1, 1.08f);
    // The ripple starts to grow at the moment the hand lands, and is gone by the end of the loop.
    clip.Key("Ripple.scale", 0.3f, 0).Key("Ripple.scale", 1, 1, Ease::OUT);
    clip.Key("Ripple.alpha", 0.7f, 1).Key("Ripple.alpha", 1, 0);
    return Animate(finger, clip.Looping());
}

Widget Widget::Spinner(const Layout& layout, Color color) const {
    const Widget spinner = Group("Spinner", layout);
    auto& ring = spinner.Add<Ring>();
    ring.m_Color = color;
    ring.m_Thickness = spinner.Rect().Size().y * 0.14f;
    // The gap in the ring is what lets the turning be seen.
    ring.m_Fill = 0.72f;
    ring.m_bRoundEnds = true;
    return spinner.Spinning(0.9f);
}

Object& Widget::ModelHolder(const Layout& layout, float scale, Vec3 euler) const {
    // Scale and turn go on a child, which leaves the group that the layout placed untouched.
    // Callers get the child and hang their model under it.
    Object& holder = Group("Model", layout).GetObject().AddChild("Holder");
    holder.SetLocalScale(Vec3(scale));
    holder.SetLocalEuler(euler);
    return holder;
}

Widget Widget::Sky(Color color) const {
    const Widget sky = Plate(At::Fill(), Shaded(color, 0.45f), 0).Named("Sky");
    sky.Get<Panel>().m_BottomColor = Lit(color, 0.62f);
    sky.Get<Panel>().m_bBlocksTouches = true;
    // Where on the screen, and how large.
    constexpr std::array<Vec3, 9> FLAKES{{{0.08f, 0.83f, 44},
                                          {0.36f, 0.9f, 26},
                                          {0.9f, 0.86f, 58},
                                          {0.7f, 0.76f, 24},
                                          {0.17f, 0.66f, 28},
                                          {0.94f, 0.6f, 32},
                                          {0.05f, 0.47f, 52},
                                          {0.84f, 0.41f, 40},
                                          {0.24f, 0.33f, 24}}};
    // The third number is both size and speed: a flake of 58 spins at 29, one of 24 at 12.
    for (const Vec3& flake : FLAKES)
        sky.Icon("snowflake", At::Point(flake, 0, 0, flake.z, flake.z), WHITE.WithAlpha(0.22f)).Spinning(flake.z / 2);
    sky.Icon("peaks", At::Bottom(0, -8, 900, 340).Pivot(0.5f, 0), Lit(color, 0.8f)).Named("Peaks");
    return sky;
}
