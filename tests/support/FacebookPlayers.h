#pragma once

#include "framework/social/cSocialPlayer.h"
#include "framework/social/cSocialPlayerManager.h"

#include <string>

/// Gives the local player, or a new friend, a Facebook account whose id is its first name unless given, and a score on
/// "Main".
inline void JoinOnFacebook(const std::string& name, int score, bool isMe, const std::string& id = {}) {
    using namespace Vantor::VQSocial;
    cSocialPlayerManager& social = *cSocialPlayerManager::m_Instance;
    const std::string& account = id.empty() ? name : id;
    social.AddSocialPlayer(eSocialType::SOCIAL_FACEBOOK, {{"id", account}, {"first_name", name}, {"installed", "true"}},
                           isMe);
    social.GetSocialPlayerWithID(account, eSocialType::SOCIAL_FACEBOOK)->SetScore(score, "Main", 0, 0, -1, true, false);
}
