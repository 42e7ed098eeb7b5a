#pragma once

#include "engine/core/Component.h"
#include "framework/social/cSocialPlayerData.h"
#include "framework/social/eSocialType.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Vantor::VQSocial {

class cSocialPlayer;

/// One person in a social list: picture, name, score, rank, and a background that marks the local player.
/// Any of the parts may be left out. Names are drawn as they are, never as rich text.
class cAvatarDisplay : public engine::Component {
public:
    enum class eNameType { FIRST_NAME, LAST_NAME, FULL_NAME };

    /// Empties what is shown; the person stays.
    virtual void ResetToDefault();
    /// A `displayType` of 0 shows the all-time high score, any other the score at `historyIndex`.
    virtual void ChangeSocialPlayer(engine::Ref<cSocialPlayer> socialPlayer, eSocialType socialType, int rank,
                                    int displayType, const std::string& leaderboardName, int historyIndex);
    virtual void ChangeSocialType(eSocialType socialType) { m_SocialType = socialType; }
    virtual void UpdateName(eSocialType socialType);
    virtual void UpdateAvatar(eSocialType socialType);
    virtual bool IsPlayerValid() const { return static_cast<bool>(m_SocialPlayer); }

    void UpdateScore(const std::string& leaderboardName, int historyIndex) const;
    void UpdateScore(int score) const;
    void UpdateRank(int rank) const;
    bool IsTextureValid() const { return m_Texture != nullptr; }
    void SetVisible(bool visible) const;

    engine::Ref<cSocialPlayer> m_SocialPlayer;
    eSocialType m_SocialType = eSocialType::SOCIAL_INVALID;

    // Set in the scene

    engine::Ref<engine::Image> m_Avatar;
    engine::Ref<engine::Object> m_MeBackgroundVarient;
    engine::Ref<engine::Object> m_FriendBackgroundVarient;
    /// Stands for the local player's name, unless it is empty.
    std::string m_MyName = "Me";
    engine::Ref<engine::Text> m_PlayerName;
    /// When set, it shows the name in place of `m_PlayerName`.
    engine::Ref<engine::Text> m_AlternateFontText;
    eNameType m_NameType = eNameType::FIRST_NAME;
    engine::Ref<engine::Text> m_Score;
    bool m_IncludeCommaSeperatorInScore = true;
    engine::Ref<engine::Text> m_Rank;
    /// Shown while the score is 0.
    engine::Ref<engine::Object> m_NoScoreSetObject;

protected:
    void ShowPicture(Picture picture);
    /// A name from a network, which bounds none: its tags stay words, and it is cut short to what its place holds.
    static void ShowLiterally(engine::Text& label, std::string_view name);

private:
    bool IsMe() const;
    std::string NameOn(eSocialType socialType) const;

    int m_DisplayType = 0;
    std::string m_LeaderboardName;
    Picture m_Texture;
};

} // namespace Vantor::VQSocial
