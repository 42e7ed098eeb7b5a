/*
 * Creates the objects for the social players, the game services and the social network. The
 * players' leaderboard and the game services' definition of it are tied together by a shared name.
 * The picture for a player without one is drawn pixel by pixel here, so it needs no image file.
 */
#include "scenes/SocialScene.h"

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "framework/social/cFBLoginRewards.h"
#include "framework/social/cFacebookManager.h"
#include "framework/social/cGameCenterManager.h"
#include "framework/social/cGameCircleManager.h"
#include "framework/social/cGoogleServicesManager.h"
#include "framework/social/cSocialPlayerManager.h"
#include "game/progression/VantStore.h"
#include "platform/gameservices/GameServices.h"
#include "ui/screens/cFriendsSheet.h"

using namespace engine;
using namespace Vantor::VQSocial;

namespace {

// The link between the players' leaderboard mode and the game services' definition; both must use
// this name.
constexpr const char* LEADERBOARD = "Main";

/// A white head and shoulders on blue.
TexturePtr DrawDefaultPicture() {
    constexpr int SIZE = 96;
    constexpr Vec3 BACKGROUND{150, 186, 224};
    auto picture = std::make_shared<Texture>(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // The centre of the pixel, with the picture running from 0 to 1 on both axes.
            const Vec2 at = (Vec2(x, y) + 0.5f) / float{SIZE};
            // How far the point is inside the nearer shape, negative outside both. The head is a
            // circle of radius 0.19; the shoulders are one of radius 0.36 whose centre is almost
            // on the lower edge, so only its upper half shows.
            const float inside =
                std::max(0.19f - glm::distance(at, {0.5f, 0.38f}), 0.36f - glm::distance(at, {0.5f, 0.98f}));
            // Times SIZE, the distance is in pixels, and the 0.5 centres a soft edge one pixel
            // wide on the outline. The head's centre gives 0.19 * 96 + 0.5 = 18.74, so this relies
            // on `Lerp` limiting the factor to 1.
            const Vec4 colour(Lerp(BACKGROUND, Vec3(255), inside * SIZE + 0.5f), 255);
            for (int channel = 0; channel < Texture::CHANNELS; ++channel)
                picture->At(x, y)[channel] = static_cast<std::uint8_t>(colour[channel]);
        }
    }
    return picture;
}

void BuildSocialNetwork() {
    constexpr int LOGIN_GEMS = 10;
    Object& object = Object::Create("FacebookManager");
    object.Add<cFacebookManager>();
    object.Add<cFBLoginRewards>().m_LoginRewards.push_back(
        {Vantor::Store::VantStore::GEMS_CURRENCY_ITEM_ID, LOGIN_GEMS});
    object.Add<cFBSharing>().m_Stories = {{.m_ID = cFriendsSheet::STORY_ID,
                                           .m_LinkCaption = "Sharing/StoryCaption",
                                           .m_LinkDescription = "Sharing/StoryBestScore"}};
}

} // namespace

void BuildSocialScene() {
    auto& players = Object::Create("SocialPlayerManager").Add<cSocialPlayerManager>();
    players.m_DefaultPlayerTexture = DrawDefaultPicture();
    players.m_LeaderboardModes = {{LEADERBOARD}};

    platform::GameServices::Install();
    // The object must have the name that `GameServices` declares for its listener.
    auto& services = Object::Create(platform::GameServices::LISTENER).Add<cGoogleServicesManager>();
    // The reference is good only until the list grows, so fill in this entry before adding
    // another.
    cGoogleServicesLeaderboard& leaderboard = services.m_GPGSLeaderboardDefinitions.emplace_back();
    leaderboard.m_Name = "pellomar_best_runs";
    leaderboard.m_LinkToLeaderboardName = LEADERBOARD;
    leaderboard.m_TimeScope = cNativeSocialManager::eLeaderboardTimeScope::SCORE_ALL_TIME;

    Object::Create("GameCenterManager").Add<cGameCenterManager>();
    Object::Create("GameCircleManager").Add<cGameCircleManager>();
    BuildSocialNetwork();
}
