#pragma once

class ButtonWidget;
class Widget;

namespace engine {
class ScrollView;
}

namespace Vantor::VQSocial {
class cLeaderboardDisplay;
}

/// The social network's login, friends' leaderboard, invitations and story, on a sheet that the button opens.
void BuildFriendsSheet(const ButtonWidget& opener);

/// Lets `display` fill `list` with a row for each player, under a spinner on `holder` while it waits.
void SetUpScoreList(Vantor::VQSocial::cLeaderboardDisplay& display, const Widget& holder, engine::ScrollView& list);
