/*
 * Builds the friends sheet on an overlay of its own and ties it to one cFriendsSheet, which
 * receives the parts that change. The opener activates the overlay, and the cross and the back key
 * deactivate it, so the sheet is built once and reused. Under the title lies a body with a
 * logged-out part and a logged-in part, and the latter holds a tab for scores and one for
 * invitations. Rows are handed over as templates and not built here.
 */
#include "scenes/pages/FriendsSheet.h"

#include "engine/ui/Canvas.h"
#include "framework/social/cFBLoginStatusDisplay.h"
#include "framework/social/cFacebookLogInOut.h"
#include "framework/social/cInviteFriendsAvatarDisaply.h"
#include "framework/social/cLeaderboardDisplay.h"
#include "platform/localisation/Localisation.h"
#include "scenes/pages/PageKit.h"
#include "ui/cSafeRegionHelper.h"
#include "ui/screens/cFriendsSheet.h"

using namespace engine;
using namespace Palette;
using namespace Vantor::VQSocial;
using platform::Localisation;

namespace {

constexpr auto NO_ID = cButton::eButton::NOT_SET;
constexpr float ROW_PITCH = 92;
constexpr float TAB_HEIGHT = 72;
constexpr float ACTION_HEIGHT = 88;

// Gives the button a name and an action, and registers the action with the button's own control.
// It answers the same button, so that a caller can go on with it.
ButtonWidget Does(const ButtonWidget& button, const char* name, std::function<void()> action) {
    button.Named(name);
    button.Control().m_OnClick.Add(button.Control(), std::move(action));
    return button;
}

/// Makes a template's root a row of a list.
Widget BeginRow(Object& object) {
    // A row is 92 - 8 = 84 high, which leaves a gap of 8 to the next one.
    object.Add<RectTransform>().SetLayout(At::Across(1, 0, ROW_PITCH - 8));
    return Widget(object);
}

Ref<Image> AddPicture(const Widget& row, float x) {
    auto& picture = row.Icon("", At::Left(x, 0, 64)).Get<Image>();
    // Half of the picture's 64, which rounds the square to a circle.
    picture.m_Radius = 32;
    return picture;
}

void BuildScoreRow(Object& object) {
    const Widget row = BeginRow(object);
    auto& display = row.Add<cAvatarDisplay>();
    display.m_MyName = Localisation::Get("UI/Friends/Me");
    // Both plates fill the same space and are made before the words, so that they lie behind them.
    // The golden one, made second, covers this one wherever both are shown.
    display.m_FriendBackgroundVarient = row.Plate(At::Fill(), FROST, 20);
    display.m_MeBackgroundVarient = row.Plate(At::Fill(), Lit(GOLD, 0.55f), 20);
    display.m_Rank = row.Heading("", At::Left(32, 0, 44, 40), 30).Colored(SLATE);
    display.m_Avatar = AddPicture(row, 94);
    // The insets keep a long name clear of its neighbours: the picture ends at 94 + 32 = 126, and
    // the score begins 82 + 62 = 144 from the right edge.
    display.m_PlayerName = row.Heading("", At::Fill(140, 10, 150, 10), 32).Aligned(Align::LEFT);
    display.m_Score = row.Heading("", At::Right(-82, 0, 124, 44), 32).Aligned(Align::RIGHT);
}

void BuildInviteRow(Object& object) {
    const Widget row = BeginRow(object);
    auto& display = row.Add<cInviteFriendsAvatarDisaply>();
    row.Plate(At::Fill(), FROST, 20);
    display.m_NameType = cAvatarDisplay::eNameType::FULL_NAME;
    display.m_Avatar = AddPicture(row, 46);
    display.m_PlayerName = row.Heading("", At::Fill(92, 10, 84, 10), 30).Aligned(Align::LEFT);
    display.m_TickIcon = row.Plate(At::Right(-44, 0, 52), WHITE, 14).Icon("tick", At::Fill(6), TEAL);
    // The button is the row itself, so a touch need not hit the small box to toggle the tick.
    row.Add<Button>().m_OnClick.Add(&display, &cInviteFriendsAvatarDisaply::ToggleTick);
}

/// Both tabs' buttons with that of `invitations` lit, over a list, over the tab's own action.
ScrollView& BuildTab(const Widget& tab, cFriendsSheet& sheet, bool invitations) {
    // Each tab gets its own pair of switches, of which the one that leads to the tab itself is
    // lit. For the scores tab `invitations` is false, so the switch with `toInvitations` false
    // gets Tone::SECOND and the other Tone::QUIET.
    const auto addSwitch = [&](bool toInvitations, const char* term, const char* name) {
        const Layout place = At::Top(toInvitations ? 122 : -122, -TAB_HEIGHT / 2, 228, TAB_HEIGHT);
        // The action copies `toInvitations`, which is gone once this call returns, but refers to
        // the sheet, which must therefore live as long as the button.
        Does(tab.Button(NO_ID, term, place, toInvitations == invitations ? Tone::SECOND : Tone::QUIET), name,
             [&sheet, toInvitations] { sheet.ShowInvitations(toInvitations); });
    };
    addSwitch(false, "UI/Friends/Scores", "FRIENDS_SCORES_TAB");
    addSwitch(true, "UI/Friends/Invite", "FRIENDS_INVITE_TAB");
    // The list keeps 72 + 20 = 92 free above for the switches and 88 + 20 = 108 below for the
    // action.
    return tab.ScrollList(At::Fill(0, TAB_HEIGHT + 20, 0, ACTION_HEIGHT + 20), Axis::VERTICAL, 0);
}

void BuildScoresTab(const Widget& tab, cFriendsSheet& sheet) {
    ScrollView& list = BuildTab(tab, sheet, false);
    auto& leaderboard = tab.Add<cLeaderboardDisplay>();
    leaderboard.m_SocialTypes = {eSocialType::SOCIAL_FACEBOOK};
    SetUpScoreList(leaderboard, tab, list);
    Does(tab.Button(NO_ID, "UI/Friends/ShareBest", At::Across(0, ACTION_HEIGHT / 2, ACTION_HEIGHT)).WithIcon("share"),
         "FRIENDS_SHARE_STORY", cFriendsSheet::ShareBestScore);
    sheet.m_ScoresTab = tab;
    sheet.m_Leaderboard = leaderboard;
}

void BuildInviteTab(const Widget& tab, cFriendsSheet& sheet) {
    sheet.m_InviteTab = tab;
    sheet.m_InviteList = BuildTab(tab, sheet, true);
    sheet.m_InviteRow = Template("FRIENDS_TICK", BuildInviteRow);
    sheet.m_RowPitch = ROW_PITCH;
    sheet.m_NobodyToInvite = tab.Body("UI/Friends/NobodyToInvite", At::Centre(0, 0, 400, 100)).Colored(SLATE);
    const ButtonWidget send =
        tab.Button(NO_ID, "UI/Friends/SendInvites", At::Across(0, ACTION_HEIGHT / 2, ACTION_HEIGHT)).WithIcon("mail");
    sheet.m_SendInvites = Does(send, "FRIENDS_SEND_INVITES", [&sheet] { sheet.SendInvitations(); }).GetObject();
}

// One button serves for both directions: its action toggles the login, and the status display gets
// a text for either state along with the label to write it on.
void BuildLogin(const StackWidget& card) {
    const ButtonWidget button = Does(card.Button(NO_ID, "UI/Friends/LogIn", Tone::SECOND), "FRIENDS_LOGIN",
                                     cFacebookLogInOut::ToggleFacebookLoginState);
    button.Add<cFacebookLogInOut>();
    auto& label = button.Add<cFBLoginStatusDisplay>();
    label.m_RichLoginTextComponent = button.Label();
    label.m_NotLoggedInText = Localisation::Get("UI/Friends/LogIn");
    label.m_LoggedInText = Localisation::Get("UI/Friends/LogOut");
}

} // namespace

void SetUpScoreList(cLeaderboardDisplay& display, const Widget& holder, ScrollView& list) {
    display.m_ScrollRect = list;
    display.m_AddItemsToObject = list.m_Content->GetObject();
    display.m_ItemTemplate = Template("Row", BuildScoreRow);
    // The pitch of 92, not the row's own height of 84, or the gap between rows would be lost.
    display.m_ItemHeight = ROW_PITCH;
    // No rows are made in advance; they come from the template when there are players to show.
    display.m_InitialPoolSize = 0;
    display.m_RefreshingDisplay = holder.Spinner(At::Centre(0, 0, 80), SKY);
}

void BuildFriendsSheet(const ButtonWidget& opener) {
    const Widget screen = PageKit::DeviceOverlay("Friends");
    // The device's own alerts and notices lie over it.
    --screen.Get<Canvas>().m_SortOrder;
    auto& sheet = screen.Add<cFriendsSheet>();
    // The widget is copied into the action, because `screen` is a local that is gone by the time
    // anyone closes the sheet.
    const auto close = [screen] { screen.GetObject().SetActive(false); };
    screen.Get<Canvas>().m_OnBack.Add(sheet, close);
    Does(opener, "FRIENDS_ENTER", [screen] { screen.GetObject().SetActive(true); });

    screen.Shade();
    const Widget safeArea = screen.Group("SafeArea");
    safeArea.Add<cSafeRegionHelper>();
    const StackWidget card(safeArea, At::Centre(0, -12, 544));
    card.Appearing();
    card.Heading("UI/Friends/Title");
    // The stack grows in the order of the calls, so the body's 640 are taken here to keep the
    // login button below it. The body is filled further down.
    const Widget body = card.Row(640);
    BuildLogin(card);
    Does(card.IconButton(NO_ID, "cross", At::TopRight(-8, -2, 68), Tone::QUIET), "FRIENDS_LEAVE", close);

    const Widget loggedOut = body.Group("LoggedOut");
    loggedOut.Icon("friends", At::Centre(0, 110, 220), SKY);
    loggedOut.Body("UI/Friends/Pitch", At::Centre(0, -120, 440, 180), 32);
    // Until the sheet learns of a login, the pitch is what shows.
    const Widget loggedIn = body.Group("LoggedIn").Hidden();
    BuildScoresTab(loggedIn.Group("Scores"), sheet);
    BuildInviteTab(loggedIn.Group("Invite"), sheet);
    sheet.m_LoggedOut = loggedOut;
    sheet.m_LoggedIn = loggedIn;
}
