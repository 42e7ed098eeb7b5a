/*
 * Builds the two counters, one for gems and one for tapes, each as a named pill with a display
 * component on it. Both take their sizes from the pill's laid-out rectangle, then hand the parts
 * they made to the display's public fields and return that display for the caller to use.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Model.h"
#include "scenes/pages/WidgetParts.h"
#include "ui/cGemsDisplay.h"
#include "ui/cTapesDisplay.h"

using namespace engine;
using namespace Palette;

cGemsDisplay& Widget::GemCounter(const Layout& layout) const {
    const Widget counter = Pill(layout).Named("GemCounter");
    const float height = counter.Rect().Size().y;
    counter.Icon("gem", At::Left(height * 0.4f, 0, height * 1.12f)).Named("Gem");
    const LabelWidget number = counter.Heading("", At::Fill(height, 0, height * 0.3f, 0), height * 0.68f);

    auto& display = counter.Add<cGemsDisplay>();
    display.m_Text = number.Colored(WHITE);
    display.m_fScaleTime = 0.35f;
    display.m_fScaleFactor = 1.4f;
    display.m_ScaleCurve = {{0, 0.3f, 0, 5}, {0.25f, 1}, {1, 0}};
    return display;
}

cTapesDisplay& Widget::TapeCounter(const Layout& layout) const {
    const Widget counter = Pill(layout).Named("TapeCounter");
    const Vec2 size = counter.Rect().Size();
    // Half the pill's height is kept off the row, and the rest is shared equally among the slots.
    const float pitch = (size.x - size.y / 2) / cTapesDisplay::MAX_TAPES;
    auto& display = counter.Add<cTapesDisplay>();
    Clip appear("KeyDisplayOn");
    for (int i = 0; i < cTapesDisplay::MAX_TAPES; ++i) {
        const std::string name = fmt::format("Slot{}", i);
        // Slot 1 sits at the centre, slot 0 one pitch to its left and slot 2 one pitch to its
        // right.
        const Widget slot = counter.Group(name, At::Centre(pitch * static_cast<float>(i - 1), 1, pitch * 0.92f));
        slot.Icon("tape_slot", At::Fill(4), WHITE.WithAlpha(0.25f));
        display.m_Icons.push_back(slot.Icon("tape", At::Fill()).Named("Tape"));
        Object& sparkle = AddModel(slot.ModelHolder(At::Fill(), size.y), "effects/counters/tape_sparkle");
        // Icons and effects are pushed in the same pass, so one index means the same slot in both
        // lists.
        display.m_Effects.push_back(sparkle.GetInChildren<ParticleSystem>());

        // Each slot starts 0.07 after the one before: slot 2 grows from 0.14 to 0.44.
        const float start = 0.07f * static_cast<float>(i);
        appear.Key(name + ".scale", start, 0).Key(name + ".scale", start + 0.3f, 1, Ease::BACK);
    }
    display.m_Animation = counter.Add<ClipPlayer>();
    display.m_Animation->m_bUnscaledTime = true;
    display.m_Animation->AddClip(appear.Share());
    return display;
}
