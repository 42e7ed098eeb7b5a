/*
 * Keeps the two tabs in step with the Facebook manager. Login, invitation and sharing results
 * arrive as events and become notices, and a new invite list or a logout refills the rows, while
 * the leaderboard is polled on each update. Invite rows are reused: FillInviteList adds rows when
 * they run short, gives row i the invitable friend i, and leaves the rows beyond the count without
 * a person. The ticks live in the rows, so SendInvitations has to read them before it refills the
 * list.
 */
#include "ui/screens/cFriendsSheet.h"

#include "engine/ui/RectTransform.h"
#include "framework/social/cInviteFriendsAvatarDisaply.h"
#include "framework/social/cLeaderboardDisplay.h"
#include "framework/social/cSocialPlayer.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "platform/device/DeviceOverlays.h"
#include "platform/localisation/Localisation.h"

using namespace engine;
using namespace Vantor::VQSocial;
using platform::DeviceOverlays;
using platform::Localisation;

namespace {

constexpr eSocialType NETWORK = eSocialType::SOCIAL_FACEBOOK;

} // namespace

void cFriendsSheet::OnCreate() {
    // The handler keeps just the pointer to the term, so a term must outlive the subscription, as
    // a string literal does.
    const auto announce = [this](Event<>& event, const char* term) {
        event.Add(this, [term] { DeviceOverlays::Get().ShowNotice(term); });
    };
    announce(cFacebookManager::OnFBLoginFailed, "UI/Friends/LoginFailed");
    announce(cFacebookManager::OnAppRequestSent, "UI/Friends/InviteSent");
    announce(cFacebookManager::OnAppRequestCancelled, "UI/Friends/InviteFailed");
    announce(cFacebookManager::OnShareStorySuccess, "UI/Friends/Shared");
    announce(cFacebookManager::OnShareStoryFailed, "UI/Friends/ShareFailed");
    cFacebookManager::OnFBConflictOccured.Add(this, AskAboutOtherAccount);
    // A downloaded list starts with every row ticked; after SendInvitations the rows are cleared
    // instead.
    cFacebookManager::OnFBInviteListDownloaded.Add(this, [this] { ShowNewInviteList(true); });
    cFacebookManager::OnFBLogout.Add(this, &cFriendsSheet::FillInviteList);
}

void cFriendsSheet::OnEnable() {
    ShowInvitations(false);
    FillInviteList();
    // Zero differs from any real head count, so the next update with people to show redraws the
    // leaderboard after each opening.
    m_PeopleShown = 0;
}

void cFriendsSheet::OnUpdate() {
    const bool loggedIn = platform::SocialNetwork::Get().IsLoggedIn();
    m_LoggedIn->SetActive(loggedIn);
    m_LoggedOut->SetActive(!loggedIn);

    // The manager has no event for the friends' arrival, nor for a picture's.
    const int people = cSocialPlayerManager::m_Instance->GetNumberOfSocialPlayersForSocialService(NETWORK);
    // The exchange stores the new count and hands back the old one, so a change is acted on once:
    // 0 to 12 refreshes, and 12 to 12 on the next update does not.
    if (std::exchange(m_PeopleShown, people) != people)
        RefreshLeaderboard();
    ShowArrivedPictures();
}

void cFriendsSheet::ShowInvitations(bool invitations) {
    m_ScoresTab->SetActive(!invitations);
    m_InviteTab->SetActive(invitations);
}

// Pictures are requested here, when the head count changes, and not on each update.
// ShowArrivedPictures puts them into the rows later.
void cFriendsSheet::RefreshLeaderboard() {
    for (const auto& player : cSocialPlayerManager::m_Instance->m_SocialPlayers)
        if (player->IsConnectedToSocialService(NETWORK) && !player->HasAvatar(NETWORK))
            cFacebookManager::m_Instance->GetAvatar(cFacebookManager::PlayerData(player->GetAccount(NETWORK)));
    m_Leaderboard->RequestRefresh(true);
}

void cFriendsSheet::ShowArrivedPictures() const {
    // The item parent may also hold inactive rows or children without an avatar display, and both
    // are passed over.
    for (const Object* child : m_Leaderboard->GetItemParent().Children())
        if (const Ref<cAvatarDisplay> row = child->Get<cAvatarDisplay>(); row && child->IsActive())
            row->UpdateAvatar(row->m_SocialType);
}

void cFriendsSheet::FillInviteList() {
    const cFacebookManager& network = *cFacebookManager::m_Instance;
    RectTransform& content = *m_InviteList->m_Content;
    const int count = network.GetNumberOfInvitableFriends();
    // Rows are created only up to the largest count so far. With a pitch of 80, the first sits at
    // -40 and the second at -120, half a pitch into its own slot.
    while (std::ssize(m_InviteRows) < count) {
        Object& row = m_InviteRow.Instantiate(content.GetObject());
        row.Get<RectTransform>()->SetAnchoredPosition(
            {0, -m_RowPitch * (static_cast<float>(m_InviteRows.size()) + 0.5f)});
        m_InviteRows.push_back(row.Get<cInviteFriendsAvatarDisaply>());
    }
    // Rows left over from a longer list get a null player, so that they no longer hold a friend
    // who is gone. Visibility is then read back from the row itself.
    for (int index = 0; const auto& row : m_InviteRows) {
        row->ChangeSocialPlayer(index < count ? network.GetInvitableFriendByIndex(index) : nullptr, NETWORK);
        row->SetVisible(row->IsPlayerValid());
        ++index;
    }
    // The height follows the count and not the number of rows kept, or a list that had shrunk
    // would scroll on into empty space.
    content.SetSizeDelta({content.SizeDelta().x, m_RowPitch * static_cast<float>(count)});
    m_NobodyToInvite->SetActive(count == 0);
    m_SendInvites->SetActive(count > 0);
}

void cFriendsSheet::ShowNewInviteList(bool ticked) {
    // The filling comes first, so that rows created by it get their tick too.
    FillInviteList();
    for (const auto& row : m_InviteRows)
        row->SetTicked(ticked);
}

void cFriendsSheet::SendInvitations() {
    cFacebookManager::Names tokens;
    // Hidden spare rows are ticked along with the others by ShowNewInviteList, so the tick alone
    // is not enough to pick a row.
    for (const auto& row : m_InviteRows)
        if (row->IsPlayerValid() && row->IsTicked())
            tokens.push_back(row->GetPlayerInviteToken());
    if (tokens.empty()) {
        DeviceOverlays::Get().ShowNotice("UI/Friends/NobodyTicked");
        return;
    }
    cFacebookManager::m_Instance->SendAppInviteRequest(Localisation::Get("UI/Title/GameName"),
                                                       Localisation::Get("Sharing/Invitation"), tokens, "");
    // Those who are left had no tick.
    ShowNewInviteList(false);
}

void cFriendsSheet::ShareBestScore() {
    const int best = cSaveDataComponent_Player::Record().GetHighScore();
    cFacebookManager::m_Instance->ShareStory(STORY_ID, STORY_SCORE, std::to_string(best), "", "");
}

void cFriendsSheet::AskAboutOtherAccount() {
    // Any button other than OK counts as a cancel, so the conflict gets an answer either way. The
    // handler captures nothing and does not depend on the sheet still being there.
    const auto answer = [](platform::eOverlayButton button) {
        if (button == platform::eOverlayButton::OVERLAY_OK)
            cFacebookManager::m_Instance->PlayerConflict_Continue();
        else
            cFacebookManager::m_Instance->PlayerConflict_Cancel();
    };
    DeviceOverlays::Get().Show({.m_Kind = platform::eOverlay::ALERT,
                                .m_Title = Localisation::Get("UI/Friends/OtherAccount"),
                                .m_Message = Localisation::Get("UI/Friends/OtherAccountText"),
                                .m_OkLabel = Localisation::Get("UI/General/Continue"),
                                .m_CloseLabel = Localisation::Get("UI/Friends/LogOut"),
                                .m_OnClosed = answer});
}
