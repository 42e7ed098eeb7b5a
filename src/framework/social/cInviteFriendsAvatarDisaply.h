#pragma once

#include "framework/social/cAvatarDisplay.h"
#include "framework/social/cFacebookManager.h"

namespace Vantor::VQSocial {

/// A friend who can be invited, with a tick that chooses them for the invitation.
class cInviteFriendsAvatarDisaply final : public cAvatarDisplay {
public:
    using cAvatarDisplay::ChangeSocialPlayer;
    void ChangeSocialPlayer(cFacebookManager::InvitableFriend invitableFriend, eSocialType socialType);
    void UpdateName(eSocialType socialType) override;
    void UpdateAvatar(eSocialType socialType) override;
    bool IsPlayerValid() const override { return static_cast<bool>(m_InvitableFriend); }
    /// Empty without a friend.
    std::string GetPlayerInviteToken() const { return IsPlayerValid() ? m_InvitableFriend->m_Id : ""; }

    bool IsTicked() const { return m_IsTicked; }
    void ToggleTick() { SetTicked(!m_IsTicked); }
    void SetTicked(bool ticked);

    engine::Ref<engine::Object> m_TickIcon;

private:
    void OnUpdate() override;

    cFacebookManager::InvitableFriend m_InvitableFriend;
    bool m_IsTicked = true;
};

} // namespace Vantor::VQSocial
