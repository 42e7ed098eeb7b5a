/*
 * Shows a friend who can be invited: picture, name and a tick. A new friend is drawn at once, and
 * later picture changes are picked up by polling in OnUpdate.
 */
#include "framework/social/cInviteFriendsAvatarDisaply.h"

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "platform/formats/Texts.h"

namespace Vantor::VQSocial {

void cInviteFriendsAvatarDisaply::ChangeSocialPlayer(cFacebookManager::InvitableFriend invitableFriend,
                                                     eSocialType socialType) {
    m_InvitableFriend = invitableFriend;
    // Cleared so that the display stands for the invitable friend alone; a null friend resets it.
    m_SocialPlayer = nullptr;
    if (!invitableFriend) {
        ResetToDefault();
        return;
    }
    ChangeSocialType(socialType);
    UpdateAvatar(socialType);
    UpdateName(socialType);
}

void cInviteFriendsAvatarDisaply::UpdateName(eSocialType /*socialType*/) {
    if (!m_InvitableFriend || !m_PlayerName)
        return;
    std::string_view name = m_InvitableFriend->m_Name;
    // "Ann Lee Roe" shows "Ann" or "Roe". A single word serves as both first and last name.
    if (m_NameType == eNameType::FIRST_NAME)
        name = platform::Split(name, ' ').front();
    else if (m_NameType == eNameType::LAST_NAME)
        name = platform::Split(name, ' ').back();
    ShowLiterally(*m_PlayerName, name);
    if (m_AlternateFontText)
        m_AlternateFontText->SetText("");
}

void cInviteFriendsAvatarDisaply::UpdateAvatar(eSocialType socialType) {
    // Without a picture to hand, whatever is on show stays.
    if (Picture picture; m_InvitableFriend && m_Avatar && m_InvitableFriend->GetAvatar(socialType, picture))
        ShowPicture(picture);
}

void cInviteFriendsAvatarDisaply::SetTicked(bool ticked) {
    m_IsTicked = ticked;
    if (m_TickIcon)
        m_TickIcon->SetActive(ticked);
}

void cInviteFriendsAvatarDisaply::OnUpdate() {
    // Reads and clears the flag in one step, so a change is drawn once and not on every frame.
    if (m_InvitableFriend && std::exchange(m_InvitableFriend->m_AvatarDirty, false))
        UpdateAvatar(eSocialType::SOCIAL_FACEBOOK);
}

} // namespace Vantor::VQSocial
