/*
 * Builds the title page: the logo, the best score, the counters, the menu, the offer's button and
 * the tap to play. The helpers hang their widgets on the page. The cTitleScreen component is made
 * in the call to AddOffer, which stores in it the offer's button and the holder for its model.
 */
#include "engine/ui/RowLayout.h"
#include "scenes/InterfaceScene.h"
#include "scenes/pages/PageKit.h"
#include "ui/cBackButtonTitlePage.h"
#include "ui/cTitleScreen.h"
#include "ui/ciPhoneXScaler.h"

using namespace engine;
using namespace Palette;
using eButton = cButton::eButton;
using enum cPage::ePage;

namespace {

void AddBestScore(const Widget& page) {
    const Widget best = page.Pill(At::Top(0, -408, 236, 52)).Group("Best", At::Fill(16, 0, 16, 0));
    // RowLayout places the children, which is why the two texts have empty layouts; a longer score
    // moves the row's parts instead of running into the caption.
    best.Add<RowLayout>();
    best.Icon("trophy", At::Centre(0, 0, 44));
    best.Heading("UI/Title/Best", {}, 30).Colored(WHITE);
    best.Heading("", {}, 38).Golden().Shows(cTextUpdater::eText::HIGH_SCORE);
}

void AddMenu(const Widget& page) {
    const ButtonWidget riders =
        page.IconButton(eButton::CHARACTER_SELECT_ENTER, "rider_face", At::Bottom(-232, 138, 116));
    riders.WithCaption("UI/Title/Riders").Appearing(0.1f);
    riders.Face().Tag("", At::Top(0, 6, 96, 32), WHITE).Shows(cTextUpdater::eText::NUM_UNLOCKED_CHARACTERS);
    page.IconButton(eButton::TITLE_SCREEN_BOARD, "board_pair", At::Bottom(232, 138, 116))
        .WithCaption("UI/Title/Boards")
        .Appearing(0.1f);
    page.Button(eButton::TITLE_SCREEN_PLAY, "UI/Title/Play", At::Bottom(0, 138, 284, 136))
        .WithIcon("play")
        .Pulsing(0.04f);
}

void AddOffer(const Widget& page, cTitleScreen& title) {
    const ButtonWidget offer =
        page.Button(eButton::TITLE_SCREEN_LIMITED_CHARACTER, "", At::BottomRight(-88, 370, 128, 152), Tone::PREMIUM);
    offer.Face().Sunburst(At::Centre(0, 0, 124));
    title.m_LimitedCharacterHolder = offer.Face().ModelHolder(At::Bottom(0, 12, 1), 92, {0, 195, 0});
    offer.Face().Tag("UI/Title/Offer", At::Top(0, 8, 112, 34), GOLD);
    // The button starts hidden and the holder above starts empty. The title screen keeps both, so
    // that it can fill the one and show the other when there is an offer.
    title.m_LimitedCharacterButton = offer.Hidden();
}

} // namespace

void BuildTitlePage() {
    const PageWidget page = PageKit().Overlay(TITLE_SCREEN, Transition::ZOOM);
    // A cut-out at the top pushes the page down, and the logo would crowd the rider.
    page.Icon("logo", At::Top(0, -232, 540, 292)).Named("Logo").Bobbing(7, 3).Add<ciPhoneXScaler>();
    AddBestScore(page);
    page.TapeCounter();
    page.GemCounter();
    AddMenu(page);
    AddOffer(page, page.Add<cTitleScreen>());

    page.TapToContinue("").m_Trigger = cTapToPlay::eContinueTrigger::TAP_TO_PLAY;
    // A page that can lie over the title has to be in this list; otherwise the back key, pressed
    // while that page is open, could be taken as a wish to quit.
    page.Add<cBackButtonTitlePage>().m_CheckForActivePagesBeforeQuitting = {
        VQ_MESSAGE_SCREEN,
        FREE_GIFT_SCREEN,
        RATE_ME_SCREEN,
        ALLOW_NOTIFICATIONS_SCREEN,
        CHARACTER_SELECT,
        GAME_TEXT,
        LOCKER_SCREEN,
        SETTINGS_SCREEN,
        SHARE_CHARACTER_UNLOCK,
        VIDEO_LOADING,
        FREE_GEMS_SCREEN,
        FLASH_TRANSITION,
        GAME_RESULT,
        BOARD_STORE_SCREEN,
        PREMIUM_CHARACTER_SCREEN,
        TUTORIAL_TITLESCREEN_PREMIUM,
        TUTORIAL_PREMIUM_CHARACTERS_INFO,
        TUTORIAL_TITLESCREEN_BOARDSTORE,
        PRIVACY_SCREEN,
    };
}
