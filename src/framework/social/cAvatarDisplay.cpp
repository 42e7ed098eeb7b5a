/*
 * Fills one row of a social list from a `cSocialPlayer`. `ChangeSocialPlayer` is the main way in:
 * it stores the person and the display type, then runs the separate update steps, which read those
 * fields. Each step checks for the person and its own label or image, so a row with parts left out
 * still works. Names pass through `NameOn`, which chooses the form, and `ShowLiterally`, which
 * makes the text fit to draw.
 */
#include "framework/social/cAvatarDisplay.h"

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/social/cSocialPlayer.h"
#include "framework/util/ExtensionMethods.h"
#include "ui/cSpeedString.h"

using namespace engine;

namespace Vantor::VQSocial {

void cAvatarDisplay::ResetToDefault() {
    m_SocialType = eSocialType::SOCIAL_INVALID;
    ShowPicture(nullptr);
    for (const Ref<Text>& label : {m_PlayerName, m_Score, m_Rank})
        if (label)
            label->SetText("");
    m_LeaderboardName.clear();
}

void cAvatarDisplay::ChangeSocialPlayer(Ref<cSocialPlayer> socialPlayer, eSocialType socialType, int rank,
                                        int displayType, const std::string& leaderboardName, int historyIndex) {
    // Stored before the null check, so that passing null really removes the person;
    // `ResetToDefault` alone would keep the old one.
    m_SocialPlayer = socialPlayer;
    if (!socialPlayer) {
        ResetToDefault();
        return;
    }
    // `UpdateScore` reads this field to choose between high score and history, so it has to be set
    // before that call.
    m_DisplayType = displayType;
    m_LeaderboardName = leaderboardName;
    UpdateName(socialType);
    ChangeSocialType(socialType);
    UpdateAvatar(socialType);
    UpdateScore(leaderboardName, historyIndex);
    UpdateRank(rank);
    // The two backgrounds are switched as a pair, with one of them active at a time. If either is
    // missing, the other is left as it is.
    if (m_MeBackgroundVarient && m_FriendBackgroundVarient) {
        m_MeBackgroundVarient->SetActive(IsMe());
        m_FriendBackgroundVarient->SetActive(!IsMe());
    }
}

void cAvatarDisplay::UpdateName(eSocialType socialType) {
    if (!m_SocialPlayer || !m_PlayerName)
        return;
    const std::string name = NameOn(socialType);
    if (m_AlternateFontText) {
        ShowLiterally(*m_AlternateFontText, name);
        // The ordinary label is blanked so that the name does not appear twice.
        m_PlayerName->SetText("");
    } else {
        // A placeholder such as "WaitingForName7" is shown as readable words instead.
        ShowLiterally(*m_PlayerName, name.starts_with("WaitingForName") ? "Waiting For Name" : name);
    }
}

// Needs `m_SocialPlayer` to be set, which `UpdateName` has checked. For the local player a
// non-empty `m_MyName` wins over `m_NameType`.
std::string cAvatarDisplay::NameOn(eSocialType socialType) const {
    if (IsMe() && !m_MyName.empty())
        return m_MyName;
    if (m_NameType == eNameType::FULL_NAME)
        return m_SocialPlayer->GetFullName(socialType);
    return m_NameType == eNameType::LAST_NAME ? m_SocialPlayer->GetLastName(socialType)
                                              : m_SocialPlayer->GetFirstName(socialType);
}

void cAvatarDisplay::UpdateAvatar(eSocialType socialType) {
    if (Picture picture; m_SocialPlayer && m_Avatar && m_SocialPlayer->GetAvatar(socialType, picture))
        ShowPicture(picture);
}

void cAvatarDisplay::UpdateScore(const std::string& leaderboardName, int historyIndex) const {
    if (!m_SocialPlayer || !m_Score)
        return;
    // With an `m_DisplayType` of 0, `historyIndex` is ignored.
    const int score = m_DisplayType != 0 ? m_SocialPlayer->GetScore(leaderboardName, historyIndex)
                                         : m_SocialPlayer->GetHighscore(leaderboardName);
    UpdateScore(score);
    if (m_NoScoreSetObject)
        m_NoScoreSetObject->SetActive(score == 0);
}

void cAvatarDisplay::UpdateScore(int score) const {
    // A score of 12500 comes out as plain "12500" when the flag is off; otherwise `cSpeedString`
    // is given a comma as the separator.
    if (m_Score)
        m_Score->SetText(m_IncludeCommaSeperatorInScore ? cSpeedString(0).Append(score, ',').ToString()
                                                        : std::to_string(score));
}

void cAvatarDisplay::UpdateRank(int rank) const {
    if (m_SocialPlayer && m_Rank)
        m_Rank->SetFormatted("{0}", rank);
}

void cAvatarDisplay::SetVisible(bool visible) const {
    GetObject().SetActive(visible);
}

void cAvatarDisplay::ShowPicture(Picture picture) {
    // Kept even when there is no `m_Avatar`, because `IsTextureValid` answers from this field.
    // Null clears both the field and the image.
    m_Texture = std::move(picture);
    if (m_Avatar)
        m_Avatar->SetTexture(m_Texture);
}

void cAvatarDisplay::ShowLiterally(Text& label, std::string_view name) {
    // No row holds this many letters, and the layout need not measure the rest of an endless name to cut it.
    constexpr int MAX_NAME_LENGTH = 100;
    // These style changes stay on the label, so text set on it later by other code is drawn
    // without rich text too.
    label.m_Style.rich = false;
    label.m_Style.ellipsis = true;
    label.SetText(ExtensionMethods::Truncate(name, MAX_NAME_LENGTH));
}

bool cAvatarDisplay::IsMe() const {
    // Needs the `cSocialPlayerManager` instance to exist. Callers make sure that a person is set
    // first, since a null person would match an `m_Me` that is still null.
    return m_SocialPlayer == cSocialPlayerManager::m_Instance->m_Me;
}

} // namespace Vantor::VQSocial
