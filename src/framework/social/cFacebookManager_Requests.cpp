/*
 * Sends app requests, invitations and likes to the social network and announces how they ended.
 * The request methods first pass RequireLogin and then go through Send, which supplies
 * AnnounceRequest when the caller gave no callback. A like depends on the publish permission
 * instead: when it is missing, the object is kept in the prefs while a login asks for it, and
 * OnPublishLogin then picks the like up again.
 */
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "framework/app/VantApp.h"
#include "framework/social/cFacebookManager.h"
#include "platform/net/Url.h"

using namespace engine;
using platform::SocialNetwork;
using platform::Url;

namespace Vantor::VQSocial {
namespace {

constexpr int MOST_RECIPIENTS = 1000;
constexpr const char* PUBLISH_PERMISSION = "publish_actions";
// Holds the object to like while the player is being asked for the permission.
constexpr const char* WAITING_LIKE_KEY = "tmp_objectIDToLike";

void AnnounceRequest(const SocialNetwork::Result& result) {
    // An error that is present but empty counts as sent here, whereas AnnounceLike takes any error
    // as a failure. Errors share the cancelled event.
    const bool sent = result.m_Error.value_or("").empty() && !result.m_bCancelled;
    (sent ? cFacebookManager::OnAppRequestSent : cFacebookManager::OnAppRequestCancelled).Raise();
}

void AnnounceLike(const SocialNetwork::Result& result) {
    if (result.m_Error)
        cFacebookManager::OnFBGraphLikeFailed.Raise();
    else if (result.m_bCancelled)
        cFacebookManager::OnFBGraphLikeCancelled.Raise();
    else
        cFacebookManager::OnFBGraphLikeSuccessful.Raise();
}

} // namespace

bool cFacebookManager::UseNewInviteSystem() {
    // False as long as there is no app instance.
    return VantApp::m_Instance && VantApp::m_Instance->IsFacebookAppInstalled(false);
}

bool cFacebookManager::RequireLogin() {
    if (IsLoggedIn())
        return true;
    // The caller's request is not kept for after the login; it has to be made again.
    CallFBLogin();
    return false;
}

void cFacebookManager::Send(const SocialNetwork::AppRequest& request, Callback callback) {
    SocialNetwork::Get().SendAppRequest(request, {this, callback ? std::move(callback) : AnnounceRequest});
}

void cFacebookManager::SendAppRequest(const std::string& title, const std::string& message, const std::string& data,
                                      eAppRequestFilter filter, Callback callback) {
    // NONE maps to an empty filter list, which differs from a value missing in the map: the latter
    // sends nothing and leaves the callback uncalled.
    static const std::map<eAppRequestFilter, Names> FILTERS{{eAppRequestFilter::NONE, {}},
                                                            {eAppRequestFilter::APP_USERS_ONLY, {"app_users"}},
                                                            {eAppRequestFilter::NON_APP_USERS_ONLY, {"app_non_users"}}};
    if (RequireLogin() && FILTERS.contains(filter))
        Send({.m_Message = message, .m_Filters = FILTERS.at(filter), .m_Data = data, .m_Title = title},
             std::move(callback));
}

void cFacebookManager::SendAppRequest(const std::string& title, const std::string& message, const Names& toPlayers,
                                      const std::string& data, Callback callback) {
    if (RequireLogin())
        Send({.m_Message = message,
              .m_Recipients = toPlayers,
              .m_MaxRecipients = MOST_RECIPIENTS,
              .m_Data = data,
              .m_Title = title},
             std::move(callback));
}

void cFacebookManager::SendAppInviteRequest(const std::string& title, const std::string& message,
                                            const Names& toPlayerInvoteTokens, const std::string& data) {
    // Checked here as well as in SendAppRequest, because otherwise a logged-out player would lose
    // the invited friends from the list although nothing had been sent.
    if (!RequireLogin())
        return;
    SendAppRequest(title, message, toPlayerInvoteTokens, data);
    for (const std::string& token : toPlayerInvoteTokens)
        DeleteInvitableFriendWithID(token);
}

void cFacebookManager::DeleteAppRequest(const std::string& requestId) {
    // Escaping keeps a slash or question mark in the id from changing the path.
    CallGraph("/" + Url::Escape(requestId), Method::DELETE, {});
}

void cFacebookManager::CallLikeRequest(const std::string& objectToLike, Callback callback) {
    // Forgets an object still waiting from an earlier attempt, so that at most the latest one is
    // liked after the login.
    Prefs::Delete(WAITING_LIKE_KEY);
    if (std::ranges::count(m_GivenPermissions, PUBLISH_PERMISSION) == 0) {
        Prefs::SetString(WAITING_LIKE_KEY, objectToLike);
        SocialNetwork::Get().LogIn({PUBLISH_PERMISSION},
                                   {this, std::bind_front(&cFacebookManager::OnPublishLogin, this)});
    } else if (!objectToLike.empty()) {
        // Reached only with the permission and a non-empty object; with an empty one nothing is
        // sent and nothing announced.
        CallGraph("/me/og.likes", Method::POST, callback ? std::move(callback) : AnnounceLike,
                  {{"object", objectToLike}});
    }
}

void cFacebookManager::OnPublishLogin(const Result& result) {
    if (result.m_Error) {
        Log::Error("Write Permissions Request Error: {}", *result.m_Error);
        return;
    }
    if (!SocialNetwork::Get().IsLoggedIn() || result.m_bCancelled) {
        Log::Error("Write Permissions Error: Not logged in");
        return;
    }
    // A completed login does not prove that the permission was granted, so the list is fetched
    // anew before it is tested. CallLikeRequest tests the same list and therefore goes straight to
    // the post. The waiting object is read as its argument, before the call deletes the key.
    RefreshPermissions([this] {
        // Asking again would only be refused again.
        if (std::ranges::count(m_GivenPermissions, PUBLISH_PERMISSION) == 0)
            OnFBGraphLikeFailed.Raise();
        else
            CallLikeRequest(Prefs::GetString(WAITING_LIKE_KEY));
    });
}

void cFacebookManager::CallCheckIfObjectLiked(const std::string& objectIDToLike, Callback callback) {
    // The answer goes to the callback unparsed.
    CallGraph("/me/likes/" + Url::Escape(objectIDToLike), Method::GET, std::move(callback));
}

} // namespace Vantor::VQSocial
