#include "game/flow/cGameContinueCountdown.h"
#include "scenes/InterfaceScene.h"
#include "scenes/pages/PageKit.h"

using namespace engine;
using namespace Palette;
using enum cPage::ePage;
using eText = cTextUpdater::eText;

namespace {

void BuildHud(const PageKit& kit) {
    const PageWidget hud = kit.Overlay(GAME_TEXT);
    hud.TapeCounter(At::TopLeft(104, -52, 168, 48));
    hud.GemCounter(At::TopRight(-94, -52, 148, 48));

    const LabelWidget score = hud.Outlined("", At::Top(0, -126, 400, 100), 92).Shows(eText::INGAME_SCORE);
    // The multiplier's origin is kept at the score's right edge; its pivot leaves a gap before the words.
    score.Outlined("", At::Centre(0, -12, 110, 56).Pivot(-0.14f, 0.5f), 48)
        .Golden()
        .Aligned(Align::LEFT)
        .Shows(eText::INGAME_MULTIPLIER);

    const Widget banner = hud.Group("StageBanner", At::Centre(0, -40, 440, 100));
    banner.Ribbon("", At::Fill(), TEAL);
    cScalableUiObject& stage = banner.PopIn();
    stage.m_ElementType = cScalableUiObject::eScalableUiElement::STAGE_NUMBER;
    stage.m_fUpToDownscaleDelay = 1.4f;
}

void BuildCountdown(const PageKit& kit) {
    const PageWidget page = kit.Overlay(GAME_CONTINUE_COUNTDOWN);
    // Between the score and the rider: the player is looking at what lies ahead.
    const LabelWidget number = page.Outlined("", At::Top(0, -244, 520, 160), 132).Golden();
    auto& countdown = page.Add<cGameContinueCountdown>();
    countdown.m_CountdownText = number;
    countdown.m_CountdownScaling = number.PopIn();
    // Each word stays until the next replaces it: a long lead-in or slow frames must not leave a frozen ride blank.
    countdown.m_CountdownScaling->m_bDownscaleAfterUpscale = false;
}

void BuildFlash(const PageKit& kit) {
    const PageWidget page = kit.Overlay(FLASH_TRANSITION, Transition::FLASH);
    page.Background().Plate(At::Fill(), WHITE, 0).Get<Panel>().m_bBlocksTouches = true;
    page.Icon("snowflake", At::Centre(0, 0, 150), Lit(SKY, 0.55f)).Spinning(3).Appearing(0.15f);
}

} // namespace

void BuildRidePages() {
    const PageKit kit;
    BuildHud(kit);
    BuildCountdown(kit);
    BuildFlash(kit);
}
