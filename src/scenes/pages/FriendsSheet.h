#pragma once

class ButtonWidget;

/// The social network's login, friends' leaderboard, invitations and story, on a sheet that the button opens.
void BuildFriendsSheet(const ButtonWidget& opener);
