#pragma once

#include "engine/core/Template.h"
#include "engine/ui/ScrollView.h"

namespace Vantor::VQSocial {
class cInviteFriendsAvatarDisaply;
class cLeaderboardDisplay;
} // namespace Vantor::VQSocial

/// The sheet that the settings open when a social network is set up: the friends' leaderboard on one tab, those who
/// can be invited on the other. It keeps both true to the network's manager, and tells the player how things went.
class cFriendsSheet final : public engine::Component {
public:
    static constexpr const char* STORY_ID = "best_score";
    static constexpr const char* STORY_SCORE = "[SCORE]";

    void ShowInvitations(bool invitations);
    void SendInvitations();
    static void ShareBestScore();

    // Set in the scene

    engine::Ref<engine::Object> m_LoggedOut, m_LoggedIn;
    engine::Ref<engine::Object> m_ScoresTab, m_InviteTab;
    /// Shown instead of the invite button when the list is empty.
    engine::Ref<engine::Object> m_NobodyToInvite;
    engine::Ref<engine::Object> m_SendInvites;
    engine::Ref<Vantor::VQSocial::cLeaderboardDisplay> m_Leaderboard;
    engine::Ref<engine::ScrollView> m_InviteList;
    /// With a `cInviteFriendsAvatarDisaply` on its root, hanging from the top of its parent.
    engine::Template m_InviteRow;
    float m_RowPitch = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    static void AskAboutOtherAccount();
    void FillInviteList();
    /// The rows now show other people, so the ticks that they had mean nothing.
    void ShowNewInviteList(bool ticked);
    /// Fetches the pictures that are missing, and draws the leaderboard again.
    void RefreshLeaderboard();
    void ShowArrivedPictures() const;

    std::vector<engine::Ref<Vantor::VQSocial::cInviteFriendsAvatarDisaply>> m_InviteRows;
    /// How many people the leaderboard was last drawn for.
    int m_PeopleShown = 0;
};
