/*
 * Builds two overlay canvases at start-up, one for the player's best scores and one for the
 * achievements, and leaves them to be filled in later. `BuildCard` gives both the same frame and
 * closing buttons, and each builder then adds its rows to the body that it returns. Whatever can
 * change between showings is written by handlers on `m_OnShown`, which ask `GameServices` afresh
 * each time, so nothing here has to be told when a score or an achievement changes. The handlers
 * keep copies of the widget handles, since the builders' locals are gone by the time they run.
 */
#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "framework/savedata/cSaveDataComponent_Achievements.h"
#include "framework/social/cLeaderboardDisplay_GlobalNative.h"
#include "framework/social/cSocialPlayer.h"
#include "platform/gameservices/GameServices.h"
#include "platform/localisation/Localisation.h"
#include "scenes/SocialScene.h"
#include "scenes/overlays/OverlayView.h"
#include "scenes/pages/FriendsSheet.h"
#include "scenes/pages/PageKit.h"
#include "ui/cSpeedString.h"
#include "ui/ciPhoneXLoad.h"

using namespace engine;
using namespace Palette;
using platform::eOverlay;
using platform::GameServices;
using platform::Localisation;
using platform::Overlay;
using Achievements = Vantor::SaveData::cSaveDataComponent_Achievements::cAchievements;

namespace {

constexpr float CARD_WIDTH = 560;
constexpr float LIST_WIDTH = 496;
constexpr float SCORE_PITCH = 58;
constexpr float STANDING_HEIGHT = 92;
constexpr float ACHIEVEMENT_PITCH = 116;
// In order of rank, so the index of a score row picks its colour directly. The bronze and silver
// entries of `ACHIEVEMENT_LOOKS` use the same array, so a change of order recolours those too.
constexpr std::array MEDALS{GOLD, Color::FromHex(0xa9b8d0), Color::FromHex(0xd98a52)};

struct AchievementLook {
    Achievements::eAchievements achievement;
    const char* icon;
    Color color;
};

/// From the first that a player will earn to the last.
constexpr std::array<AchievementLook, Achievements::COUNT> ACHIEVEMENT_LOOKS = [] {
    using enum Achievements::eAchievements;
    // `std::to_array` takes its size from this list, and the result has to convert to an array of
    // `COUNT`. A new achievement without an entry here therefore stops the build. An achievement
    // entered twice in place of another would not.
    return std::to_array<AchievementLook>({
        {UNLOCK_A_BOARD, "board", TEAL},
        {UNLOCK_A_CHARACTER, "rider", TEAL},
        {UNLOCK_ALL_BRONZE_BOARDS, "medal", MEDALS[2]},
        {UNLOCK_A_PREMIUM_CHARACTER, "sparkle", VIOLET},
        {UNLOCK_ALL_SILVER_BOARDS, "medal", MEDALS[1]},
        {UNLOCK_8_BOARDS, "board", CORAL},
        {UNLOCK_ALL_GOLD_BOARDS, "medal", GOLD},
        {UNLOCK_15_CHARACTERS, "friends", CORAL},
        {UNLOCK_ALL_PLATINUM_BOARDS, "medal", SKY},
        {UNLOCK_ALL_DIAMOND_BOARDS, "snowflake", GEM},
        {UNLOCK_ALL_BOARDS, "mountain", SKY},
        {UNLOCK_ALL_CHARACTERS_AND_BOARDS, "crown", GOLD},
    });
}();

/// A card with a heading and a cross, and one row of that height for the view to fill, after what `above` adds.
Widget BuildCard(OverlayView& view, const char* heading, float height,
                 const std::function<void(const StackWidget&)>& above = {}) {
    using enum platform::eOverlayButton;
    // A window that is very many pixels high is a tall phone's, where the card stands smaller. The shade reaches past
    // the canvas's edges, so nothing shows around it.
    view.GetObject().Add<ciPhoneXLoad>();
    view.Screen().Shade();
    const StackWidget card(view.SafeArea(), At::Centre(0, -12, CARD_WIDTH));
    card.Appearing();
    card.Heading(heading, SKY);
    // The default is an empty `std::function`, which would throw if it were called.
    if (above)
        above(card);
    const Widget body = card.Row(height).Group("Body", At::Centre(0, 0, LIST_WIDTH, height));
    // The button and the cross both close the overlay, but with different answers, so whoever
    // opened it can tell them apart.
    view.Answers(card.Button(cButton::eButton::NOT_SET, "UI/General/OKButton"), OVERLAY_OK);
    view.Answers(card.IconButton(cButton::eButton::NOT_SET, "cross", At::TopRight(-8, -2, 68), Tone::QUIET),
                 OVERLAY_CLOSE);
    return body;
}

Widget AddRow(const Widget& list, size_t index, float pitch) {
    // The offset is that of the row's middle, half a pitch further down than its top. With a pitch
    // of 58 the first row is centred 29 below the top edge and the second 87, each 50 high, which
    // leaves a gap of 8 between them.
    return list.Plate(At::Across(1, -pitch * (static_cast<float>(index) + 0.5f), pitch - 8), FROST, 20);
}

// Gives the day by the player's own clock, not by universal time. The padding keeps each date
// equally wide: the fifth of March 2024 is 2024-03-05.
std::string DateText(std::int64_t moment) {
    const DateTime date = Clock::ToLocal(static_cast<double>(moment));
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

/// Where the player stands on the services' board of everybody's best runs.
Vantor::VQSocial::cLeaderboardDisplay_GlobalNative& AddStanding(const StackWidget& card) {
    using namespace Vantor::VQSocial;
    const Widget row = card.Row(STANDING_HEIGHT).Group("Standing", At::Centre(0, 0, LIST_WIDTH, STANDING_HEIGHT));
    // The length is 0 because the number of entries is not known here; the list is handed to
    // `SetUpScoreList` together with the display that fills it.
    ScrollView& list = row.ScrollList(At::Fill(), Axis::VERTICAL, 0);
    auto& standing = row.Add<cLeaderboardDisplay_GlobalNative>();
    standing.m_SocialTypes = {eSocialType::SOCIAL_NATIVE};
    SetUpScoreList(standing, row, list);
    return standing;
}

/// A best made before signing in stands in the player's row above an empty list, and the list must not say that
/// there is none.
const char* EmptyListTerm(const Vantor::VQSocial::cLeaderboardDisplay_GlobalNative& standing) {
    const auto& players = Vantor::VQSocial::cSocialPlayerManager::m_Instance;
    // The manager and the player may both be null, so the order of these tests matters. A
    // highscore of 0 counts as having none.
    const bool bestAbove =
        players && players->GetMe() && players->GetMe()->GetHighscore(standing.m_GetMyHighscoreFromLeaderboardName) > 0;
    return bestAbove ? "System/GameServices/NoScoresSinceBest" : "System/GameServices/NoScores";
}

// Makes one row for each score that can be kept, whether or not there is one yet, and lays the
// words for an empty list over the same body. The handler at the end only fills, blanks or hides
// what was made here.
void BuildLeaderboardView() {
    struct Row {
        Widget plate;
        LabelWidget points, date;
    };

    OverlayView& view = OverlayView::Build(eOverlay::LEADERBOARD);
    // `BuildCard` calls the lambda before it returns, so capturing this local by reference is
    // sound and it is set by the time the handler below copies it.
    Ref<Vantor::VQSocial::cLeaderboardDisplay_GlobalNative> standing;
    const Widget body = BuildCard(view, "System/GameServices/Leaderboard", SCORE_PITCH * GameServices::SCORES_KEPT,
                                  [&standing](const StackWidget& card) { standing = AddStanding(card); });
    std::vector<Row> rows;
    for (size_t index = 0; index < GameServices::SCORES_KEPT; ++index) {
        const Widget plate = AddRow(body, index, SCORE_PITCH);
        // The first three ranks get a medal's colour and the rest a plain one. A rank belongs to
        // the row and not to the score, so its number is written once, here.
        const Widget rank = plate.Plate(At::Left(36, 0, 44), index < MEDALS.size() ? MEDALS[index] : MIST, 22);
        rank.Heading("", At::Fill(4), 26).Literal(std::to_string(index + 1));
        rows.push_back({plate, plate.Heading("", At::Fill(76, 6, 190, 6), 38).Aligned(Align::LEFT),
                        plate.Body("", At::Right(-100, 0, 160, 40), 24).Colored(SLATE).Aligned(Align::RIGHT)});
    }
    const Widget empty = body.Group("Empty");
    empty.Icon("trophy", At::Centre(0, 90, 200));
    const LabelWidget emptyWords = empty.Body("", At::Centre(0, -90, 420, 110), 32);

    view.m_OnShown.Add(view, [rows, empty, emptyWords, standing](const Overlay&) {
        const std::vector<GameServices::Score> scores = GameServices::Get().GetBestScores();
        empty.GetObject().SetActive(scores.empty());
        emptyWords.Literal(Localisation::Get(EmptyListTerm(*standing)));
        for (size_t index = 0; index < rows.size(); ++index) {
            // With two scores, the first two rows are filled and the others stay as blank plates,
            // so that the card keeps its shape. With none, all the plates are hidden and the
            // trophy and its words show instead.
            const bool taken = index < scores.size();
            rows[index].plate.GetObject().SetActive(!scores.empty());
            rows[index].points.Literal(taken ? cSpeedString(0).Append(scores[index].m_Points, ',').ToString() : "");
            rows[index].date.Literal(taken ? DateText(scores[index].m_Time) : "");
        }
    });
}

void AddAchievement(OverlayView& view, const Widget& plate, const AchievementLook& look) {
    // The enumerator's name is part of the localisation key: `UNLOCK_A_BOARD` looks up
    // "System/Achievements/UNLOCK_A_BOARD" and the same with "_Description". Renaming an
    // enumerator means renaming its two terms as well.
    const std::string term = "System/Achievements/" + EnumName(look.achievement);
    const Widget disc = plate.Plate(At::Left(56, 0, 80), MIST, 40);
    disc.Icon(look.icon, At::Centre(0, 0, 50));
    plate.Heading(term, At::Fill(110, 12, 80, 62), 29).Aligned(Align::LEFT);
    plate.Body(term + "_Description", At::Fill(110, 46, 80, 10), 22).Colored(SLATE).Aligned(Align::LEFT);
    const Widget tick = plate.Icon("tick", At::Right(-42, 0, 46), TEAL).Named(EnumName(look.achievement));
    const LabelWidget progress = plate.Heading("", At::Right(-42, 0, 64, 36), 25).Colored(SLATE);

    // Capturing by value copies `look` itself, although it is a reference here.
    view.m_OnShown.Add(view, [=](const Overlay&) {
        constexpr int DONE = 100;
        // Indexed by the enumerator's value and not by the row, since the rows are sorted for
        // display.
        const char* id = Achievements::achievementIDs()[static_cast<size_t>(look.achievement)];
        const int percent = ToInt(GameServices::Get().GetProgress(id));
        // The tick and the percentage share one place at the right of the row, so exactly one of
        // them shows: at 99 the disc is grey beside "99%", at 100 it takes its colour and the tick
        // replaces the text.
        disc.Get<Panel>().m_Color = percent == DONE ? look.color : MIST;
        tick.GetObject().SetActive(percent == DONE);
        progress.Literal(percent == DONE ? "" : fmt::format("{}%", percent));
    });
}

void BuildAchievementsView() {
    OverlayView& view = OverlayView::Build(eOverlay::ACHIEVEMENTS);
    // Part of a row shows at the bottom edge, to say that there is more.
    const Widget body = BuildCard(view, "System/GameServices/Achievements", ACHIEVEMENT_PITCH * 5.6f);
    // The content is as long as all the rows together, twelve of 116 making 1392, behind a window
    // of about 650.
    ScrollView& scroll = body.ScrollList(At::Fill(), Axis::VERTICAL, ACHIEVEMENT_PITCH * Achievements::COUNT);
    const Widget list(scroll.m_Content->GetObject());
    for (size_t index = 0; index < ACHIEVEMENT_LOOKS.size(); ++index)
        AddAchievement(view, AddRow(list, index, ACHIEVEMENT_PITCH), ACHIEVEMENT_LOOKS[index]);
    // The view is kept between showings and would otherwise open wherever it was last scrolled to.
    view.m_OnShown.Add(view, [&scroll](const Overlay&) { scroll.SetVerticalPosition(1); });
}

} // namespace

void BuildGameServicesViews() {
    BuildLeaderboardView();
    BuildAchievementsView();
}
