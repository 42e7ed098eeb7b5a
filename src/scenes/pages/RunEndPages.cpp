/*
 * Builds the popup that offers to ride on and the page that shows a finished run's score. Each
 * builder adds the screen component first and passes it to helpers, which store in it the widgets
 * it has to change. Numbers come either from that component or from others set on the labels
 * themselves. On the continue popup the card's content goes into rows, and what lies outside the
 * card goes on page.Screen().
 */
#include "scenes/pages/RunEndPages.h"

#include "engine/core/EnumName.h"
#include "engine/render/Model.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/cDisableRemote.h"
#include "framework/ui/cDisableWithoutNativeSocial.h"
#include "scenes/pages/Confetti.h"
#include "scenes/pages/PageKit.h"
#include "ui/effects/cUiConfetti.h"
#include "ui/screens/cContinueScreen.h"
#include "ui/screens/cResultsScreen.h"
#include "ui/widgets/cDisplayHighScore.h"
#include "ui/widgets/cResultsParticleFader.h"

using namespace engine;
using eButton = cButton::eButton;
using eText = cTextUpdater::eText;

namespace {

constexpr float BUTTON_HEIGHT = 104;
/// Canvas units to one unit of a particle effect.
constexpr float EFFECT_SCALE = 100;

void AddGemChoice(cContinueScreen& screen, const Widget& choices, std::string_view term, const Layout& layout) {
    const Widget holder = choices.Group("GemChoice");
    holder.PriceButton(eButton::CONTINUE_SCREEN_USE_GEMS, term, layout).Price().Shows(eText::CONTINUE_GEMS_PRICE);
    // Called once for each version that takes gems, so the list ends up with two groups, and the
    // screen can treat both gem buttons alike whichever version is showing.
    screen.m_GemButtons.emplace_back(holder.Add<CanvasGroup>());
}

/// The three versions of the page's middle share one space.
void AddChoices(cContinueScreen& screen, const Widget& row) {
    const Widget pay = row.Group("Pay");
    AddGemChoice(screen, pay, "UI/Continue/RideOn", At::Centre(0, 0, StackWidget::ROW_WIDTH, BUTTON_HEIGHT));
    screen.m_PopupPay = pay;

    const Widget payOrVideo = row.Group("PayOrVideo");
    // Both buttons are 228 wide and 122 off the centre, so they span -236 to -8 and 8 to 236, with
    // a gap of 16. At this width the gem button carries its price without words.
    AddGemChoice(screen, payOrVideo, "", At::Centre(-122, 0, 228, BUTTON_HEIGHT));
    payOrVideo
        .Button(eButton::CONTINUE_SCREEN_WATCH_AD, "UI/Continue/Free", At::Centre(122, 0, 228, BUTTON_HEIGHT),
                Tone::SECOND)
        .WithIcon("video");
    screen.m_PopupPayOrVideo = payOrVideo;

    screen.m_RetryButtton = row.Button(eButton::CONTINUE_SCREEN_RETRY_TUTORIAL, "UI/Continue/Retry",
                                       At::Centre(0, 0, StackWidget::ROW_WIDTH, BUTTON_HEIGHT));
}

void AddScoreCard(cResultsScreen& screen, const PageWidget& page) {
    page.Sunburst(At::Centre(0, 350, 620));
    page.Icon("trophy", At::Centre(0, 368, 190)).Appearing(0.15f);

    const StackWidget card(page, At::Centre(0, 40, 540));
    card.Heading("UI/Results/Title", Palette::CORAL);
    screen.m_FinalScoreText = card.Row(150).Heading("", At::Fill(), 148);

    const Widget best = card.Row(76).Plate(At::Fill());
    best.Icon("star", At::Left(46, 0, 48));
    best.Heading("UI/Results/Best", At::Left(170, 0, 180, 56), 36).Colored(Palette::SLATE).Aligned(Align::LEFT);
    screen.m_BestScoreText = best.Heading("", At::Right(-128, 0, 200, 56), 44).Aligned(Align::RIGHT);

    // Hidden until the screen calls for it through m_NewBestMark. It belongs to the best score's
    // plate, so it moves with that row.
    const Widget mark = best.Group("NewBest", At::Centre(0, 0, 130, 40)).Tilted(6).Appearing().Hidden();
    mark.Tag("UI/Results/NewBest", At::Fill());
    screen.m_NewBestMark = mark;

    // The leaderboard knows the runs of this sitting only.
    const Widget sitting = card.Row(36).Group("BestSinceLaunch", At::Fill());
    sitting.Body("UI/Results/BestSinceLaunch", At::Left(170, 0, 300, 36), 26)
        .Colored(Palette::SLATE)
        .Aligned(Align::LEFT);
    // The screen keeps no pointer to this number: cDisplayHighScore, on the label itself, looks
    // after it. The places match the row above, so captions and numbers line up in two columns.
    sitting.Heading("", At::Right(-128, 0, 200, 36), 28)
        .Colored(Palette::SLATE)
        .Aligned(Align::RIGHT)
        .Add<cDisplayHighScore>();
}

void AddResultButtons(cResultsScreen& screen, const PageWidget& page) {
    page.IconButton(eButton::GAME_RESULT_SETTINGS, "gear", At::Bottom(-150, 310, 96))
        .WithCaption("UI/Results/Settings");
    page.IconButton(eButton::GAME_RESULT_LEADERBOARDS, "leaderboard", At::Bottom(0, 310, 96))
        .WithCaption("UI/Results/Scores")
        .Add<Vantor::UI::cDisableWithoutNativeSocial>()
        .m_DisableWithoutAny = true;
    // Besides the action of its id, a press calls SkipTally, so the score need not finish counting
    // up before it is shared. The listener points at the screen component, which sits on the same
    // page as the button.
    page.IconButton(eButton::GAME_RESULT_SHARE, "share", At::Bottom(150, 310, 96))
        .WithCaption("UI/Results/Share")
        .Control()
        .m_OnClick.Add(&screen, &cResultsScreen::SkipTally);
    page.IconButton(eButton::VQ_MESSAGE_BUTTON, "mail", At::TopRight(-68, -150, 88), Tone::PREMIUM)
        .WithCaption("UI/Results/News")
        .Add<Vantor::cDisableRemote>();

    page.Button(eButton::GAME_RESULT_CONTINUE, "UI/General/Continue", At::Bottom(0, 120, 400, BUTTON_HEIGHT))
        .AnswersBackKey();
}

} // namespace

void BuildContinuePage() {
    const PopupWidget page = PageKit().Popup(cPage::ePage::CONTINUE_SCREEN);
    auto& screen = page.Screen().Add<cContinueScreen>();
    page.Screen().GemCounter();

    page.Heading("UI/Continue/Title", Palette::CORAL);
    page.Row(112).Heading("", At::Fill(), 112).Shows(eText::INGAME_SCORE);

    // The two texts fill the same row, so the screen has to show one of them at a time.
    const Widget words = page.Row(76);
    screen.m_PopupMountainIntroTutorial = words.Body("UI/Continue/Tutorial", At::Fill());
    screen.m_RallyText = words.Body("", At::Fill());
    AddChoices(screen, page.Row(BUTTON_HEIGHT + 8));

    // The back key is tied to this button and to no choice that costs gems, so pressing it does
    // not spend any.
    screen.m_ExitButtton =
        page.Screen()
            .Button(eButton::CONTINUE_SCREEN_EXIT, "UI/Continue/Exit", At::Centre(0, -330, 280, 84), Tone::QUIET)
            .AnswersBackKey();
}

void BuildResultsPage() {
    const PageWidget page = PageKit().FullPage(cPage::ePage::GAME_RESULT);
    auto& screen = page.Add<cResultsScreen>();
    AddModel(page.ModelHolder(At::Centre(0, 0, 0), EFFECT_SCALE), "effects/common/results_snow")
        .Add<cResultsParticleFader>();

    AddScoreCard(screen, page);
    AddResultButtons(screen, page);
    page.TapeCounter();
    page.GemCounter();
    screen.m_ConfettiPFX = AddConfetti(page);
}
