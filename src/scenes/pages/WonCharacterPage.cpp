#include "engine/animation/Clips.h"
#include "engine/render/Model.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/pages/PageKit.h"
#include "scenes/pages/RewardPages.h"
#include "scenes/pages/WidgetParts.h"
#include "ui/effects/cRotateLocally.h"
#include "ui/screens/cCharacterUnlockedScreen.h"

using namespace engine;
using namespace Palette;
using eButton = cButton::eButton;

namespace {

/// Canvas units to one unit of the rider.
constexpr float RIDER_SIZE = 300;
constexpr float FEET_Y = -170;
/// The podium is seen from a little above.
constexpr float PITCH = -14;
/// Degrees a second that the podium, and the lights round its rim, turn under the rider.
constexpr float PODIUM_TURN = 24;

/// A spark swells over the empty podium and bursts, and the rider springs out of the flash.
void AddStage(const PageWidget& page, cCharacterUnlockedScreen& screen) {
    const Widget stage = page.Group("Stage", At::Centre(0, 50, 1));
    const Widget rays = stage.Group("Rays");
    rays.Sunburst(At::Centre(0, 0, 980), Lit(GOLD, 0.5f).WithAlpha(0.6f));
    rays.Glow(At::Centre(0, 0, 560), Lit(GOLD, 0.75f).WithAlpha(0.85f));

    const Widget podium = stage.Group("Podium", At::Centre(0, FEET_Y, 1));
    Object& turntable = podium.ModelHolder(At::Fill(), RIDER_SIZE * 0.9f, {PITCH, 0, 0}).AddChild("Turntable");
    BuildModel(turntable, "props/showcase/podium");
    turntable.Add<cRotateLocally>().m_EulerAnglePerSecond = {0, PODIUM_TURN, 0};
    Object& container = podium.Group("Rider").ModelHolder(At::Fill(), 1, {PITCH, 0, 0}).AddChild("CharacterContainer");
    container.SetLocalPosition(-cCharacterUnlockedScreen::MODEL_POSITION);
    screen.m_CharacterModelContainer = container;
    screen.m_CharacterScale = RIDER_SIZE;

    const Widget spark = stage.Group("Spark");
    spark.Add<CanvasGroup>();
    spark.Glow(At::Centre(0, 0, 420), Lit(GOLD, 0.6f));
    spark.Icon("sparkle", At::Centre(0, 0, 260)).Spinning(1.2f);
    const Widget flash = stage.Group("Flash");
    flash.Add<CanvasGroup>();
    flash.Glow(At::Centre(0, 0, 1500));
    AddModel(stage.ModelHolder(At::Fill(), 100), "props/showcase/twinkles");
    WidgetParts::Animate(stage, *Clips::Get("clips/ui/showcase", "reveal"));
}

} // namespace

void BuildWonCharacterPage() {
    const PageWidget page = PageKit().FullPage(cPage::ePage::SHARE_CHARACTER_UNLOCK, TEAL);
    // With nobody to show it switches its object off, which has to be the whole page.
    auto& screen = page.Content().Add<cCharacterUnlockedScreen>();
    AddStage(page, screen);

    const Widget heading = page.Group("Heading", At::Centre(0, 440, 520, 104));
    heading.Ribbon("UI/CharacterUnlocked/Title", At::Fill());
    heading.Appearing(0.6f);
    const LabelWidget name = page.Outlined("", At::Centre(0, -322, 580, 96), 80).Golden();
    name.Appearing(0.85f);
    screen.m_TeamName = name;

    page.Button(eButton::SHARE_CHARACTER_SHARE, "UI/Results/Share", At::Bottom(-176, 110, 232, 104), Tone::SECOND)
        .WithIcon("share")
        .Appearing(1.1f);
    page.Button(eButton::SHARE_CHARACTER_LEAVE, "UI/General/Continue", At::Bottom(128, 110, 328, 104))
        .AnswersBackKey()
        .Appearing(1.2f);
    AddModel(page.ModelHolder(At::Centre(0, 50, 1), 100), "props/showcase/fireworks");
}
