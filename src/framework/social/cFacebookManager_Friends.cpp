/*
 * Fetches the player's profile, friends, invitable friends and their pictures from the graph and
 * stores what it reads. List requests go out through CallGraph, and their answers arrive later in
 * handlers that parse them inside ReadAnswer, where a malformed one is logged and refused. An
 * accepted friends answer marks the invitable list as requested. UpdateInvitableFriends, called
 * repeatedly, then downloads that list and afterwards its pictures one at a time. The two status
 * members carry this sequence from one call to the next.
 */
#include "engine/core/Log.h"
#include "framework/social/cFacebookManager.h"
#include "framework/social/cFacebookUtil.h"
#include "framework/social/cSocialPlayerManager.h"
#include "platform/formats/Texts.h"

#include <nlohmann/json.hpp>

using namespace engine;
using platform::SocialNetwork;
using Vantor::VQSocial::VQFacebook::cFacebookUtil;

namespace Vantor::VQSocial {
namespace {

/// Runs `read` on an answer. False, with a line in the log, when the answer is an error or is malformed.
bool ReadAnswer(const SocialNetwork::Result& result, const std::function<void()>& read) {
    // `read` does not run at all on an error, so whatever the caller meant to fill keeps its
    // earlier value.
    if (result.m_Error) {
        Log::Error("{}", *result.m_Error);
        return false;
    }
    // Only std::invalid_argument counts as a malformed answer, the type thrown by the checks in
    // cFacebookUtil and ReadPeople; anything else passes through to the caller. What `read`
    // changed before the throw stays changed, so it has to parse everything first and store
    // afterwards.
    try {
        read();
        return true;
    } catch (const std::invalid_argument& error) {
        Log::Error("The social network's answer was refused: {}", error.what());
        return false;
    }
}

/// Every person of an answer's list, or an exception.
std::vector<cFacebookUtil::Dictionary> ReadPeople(const std::string& response,
                                                  decltype(cFacebookUtil::GetFriendAtIndex) readOne) {
    // `readOne` is GetFriendAtIndex or GetInvitableFriendAtIndex, which must keep the same
    // signature to be accepted here.
    const cFacebookUtil::List list = cFacebookUtil::DeserializeJSONFriends(response);
    std::vector<cFacebookUtil::Dictionary> people;
    // The number of people read so far is also the next index: with two read, index 2 is asked
    // for. An index past the end gives an empty optional and ends the loop, while a malformed
    // person throws and so discards the whole list.
    while (auto person = readOne(list, static_cast<int>(people.size()))) {
        if ((*person)["id"].empty())
            throw std::invalid_argument("a friend has no id");
        people.push_back(std::move(*person));
    }
    return people;
}

} // namespace

// Plain concatenation: `apiCall` must begin with a slash and the version must not, so "/me"
// becomes a slash, the version and "/me". Calling it twice on one string would put the version in
// twice.
void cFacebookManager::BuildAPICall(std::string& apiCall) const {
    if (!m_ForceGraphVersion.empty())
        apiCall = "/" + m_ForceGraphVersion + apiCall;
}

void cFacebookManager::CallCustomAPIRequest(const std::string& apiCall, Callback callback) {
    CallGraph(apiCall, Method::GET, std::move(callback));
}

// `path` is taken by value because BuildAPICall rewrites it in place.
void cFacebookManager::CallGraph(std::string path, Method method, Callback callback, SocialNetwork::Form form) {
    BuildAPICall(path);
    SocialNetwork::Get().Request(path, method, {this, std::move(callback)}, std::move(form));
}

cFacebookManager::Callback cFacebookManager::ForThisAccount(Callback callback) {
    // The account number is read when the request is made, not when the answer comes; comparing
    // the two later is what detects the change. A dropped answer is silent, so the wrapped
    // callback cannot be relied on to run. The callback must not be empty, since it is called
    // unchecked.
    return [callback = std::move(callback), account = SocialNetwork::Get().GetAccountNumber()](const Result& result) {
        if (account == SocialNetwork::Get().GetAccountNumber())
            callback(result);
    };
}

void cFacebookManager::RefreshPermissions(std::function<void()> then) {
    CallGraph("/me/permissions", Method::GET, ForThisAccount([this, then = std::move(then)](const Result& result) {
                  // Cleared before reading, so a refused answer leaves no permissions rather than
                  // old ones.
                  m_GivenPermissions.clear();
                  ReadAnswer(result,
                             [&] { m_GivenPermissions = cFacebookUtil::DeserializePermissions(result.m_Text); });
                  // Runs after a refused answer too, which lets OnPublishLogin announce a failure
                  // when the permissions could not be read.
                  then();
              }));
}

void cFacebookManager::CallGetMeAndFriends() {
    if (!SocialNetwork::Get().IsLoggedIn())
        return;
    const std::string path = fmt::format("/me?fields=id,first_name,last_name,picture,friends.limit({})"
                                         ".fields(id,first_name,last_name,picture,installed)",
                                         m_MaxNumFriends);
    // The profile and the friends arrive in one answer, so OnMeAndFriends can accept or refuse
    // them together.
    CallGraph(path, Method::GET, ForThisAccount(std::bind_front(&cFacebookManager::OnMeAndFriends, this)));
}

void cFacebookManager::OnMeAndFriends(const Result& result) {
    Log::Info("APICallback");
    cSocialPlayerManager& players = *cSocialPlayerManager::m_Instance;
    const bool added = ReadAnswer(result, [&] {
        // All friends are parsed before the first player is added, and the profile before its own
        // AddSocialPlayer call. One bad friend among fifty therefore leaves the social player
        // manager as it was.
        const auto friends = ReadPeople(result.m_Text, cFacebookUtil::GetFriendAtIndex);
        players.AddSocialPlayer(eSocialType::SOCIAL_FACEBOOK, cFacebookUtil::DeserializeJSONProfile(result.m_Text),
                                true);
        for (const cFacebookUtil::Dictionary& person : friends)
            players.AddSocialPlayer(eSocialType::SOCIAL_FACEBOOK, person, false);
    });
    if (!added)
        return;
    // Reached only with an accepted answer. The invitable list is merely marked here; the next
    // UpdateInvitableFriends sends the request for it.
    players.RefreshAllAvatarsForSocialService(eSocialType::SOCIAL_FACEBOOK, false);
    if (m_DownloadInvitableFriends && m_NumInvitableFriendsToGet > 0)
        m_InvitableFriendStatus = eInvitableFriendsStatus::REQUESTED;
}

// Pictures

void cFacebookManager::GetAvatar(PlayerData playerData) {
    // Takes two requests: the graph answers with the picture's address, and LoadPictureURL then
    // downloads from there. The record may have gone by the time the callback runs, hence the test
    // of `account`.
    LoadPictureAPI(cFacebookUtil::GetPictureURL(playerData->m_ID, m_AvatarWidth, m_AvatarHeight), playerData,
                   [](const Picture& picture, PlayerData account) {
                       Log::Info("GetAvatarCallback");
                       if (account)
                           account->m_Avatar = cSocialPlayerManager::m_Instance->PictureOrDefault(picture);
                   });
}

void cFacebookManager::GetAvatar(InvitableFriend invitableFriend) {
    // `m_ImageUrl` came with the friend and already points at the picture, so this overload
    // downloads it without asking the graph first.
    LoadPictureAPI(invitableFriend->m_ImageUrl, invitableFriend,
                   [this](const Picture& picture, InvitableFriend person) {
                       Log::Info("GetInvitableFriendAvatarCallback");
                       if (person) {
                           // An empty picture stands in for a missing default, or the queue would come back to this
                           // friend for ever.
                           const Picture shown = cSocialPlayerManager::m_Instance->PictureOrDefault(picture);
                           person->m_Avatar = shown ? shown : std::make_shared<Texture>(1, 1);
                           person->m_AvatarDirty = true;
                       }
                       // Puts the queue back in motion even when this friend has been deleted
                       // meanwhile. If a new list is being downloaded the status is left alone,
                       // because GetInvitableFriendsList has set it to IDLE and OnInvitableFriends
                       // will restart it.
                       if (HasGotListOfInvitableFriends())
                           m_InvitableFriendsAvatarStatus = eInvitableFriendAvatarStatus::REQUESTED;
                   });
}

void cFacebookManager::LoadPictureAPI(const std::string& url, PlayerData playerData, LoadPictureCallback callback) {
    const auto download = [this, playerData, callback = std::move(callback)](const Result& result) {
        // Stays empty both when the answer is refused and when it is well formed but has no
        // address. Either way the callback still runs, with a null picture.
        std::optional<std::string> address;
        ReadAnswer(result, [&] { address = cFacebookUtil::DeserializePictureURLString(result.m_Text); });
        if (address)
            LoadPictureURL(*address, playerData, callback);
        else
            callback(nullptr, playerData);
    };
    SocialNetwork::Get().Request(url, Method::GET, {this, download});
}

void cFacebookManager::LoadPictureAPI(const std::string& url, InvitableFriend invitableFriend,
                                      LoadInvitableFriendPictureCallback callback) {
    StartRoutine(DownloadPicture(url, [invitableFriend, callback = std::move(callback)](Picture picture) {
        callback(std::move(picture), invitableFriend);
    }));
}

void cFacebookManager::LoadPictureURL(const std::string& url, PlayerData playerData, LoadPictureCallback callback) {
    StartRoutine(DownloadPicture(url, [playerData, callback = std::move(callback)](Picture picture) {
        callback(std::move(picture), playerData);
    }));
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first `co_await`. The request is polled once a frame, and the
// callback also runs after a failed download, with null.
Routine cFacebookManager::DownloadPicture(std::string url, std::function<void(Picture)> callback) {
    const platform::HttpRequest request(std::move(url));
    while (!request.IsDone())
        co_await NextFrame{};
    if (!request.Succeeded())
        Log::Error("A picture could not be downloaded: {}", request.GetResponse().m_Error);
    callback(request.Succeeded() ? Texture::Decode(request.GetResponse().m_Body) : nullptr);
}

// Invitable friends

bool cFacebookManager::cFBInvitableFriends::GetAvatar(eSocialType socialType, Picture& avatar) const {
    // `avatar` is overwritten in every case, with null when the player is not connected. The
    // result is also false when neither an own picture nor a default texture exists.
    const cSocialPlayerManager& players = *cSocialPlayerManager::m_Instance;
    avatar = nullptr;
    if (players.IsConnectedToSocialService(socialType))
        avatar = m_Avatar ? m_Avatar : players.GetDefaultTexture();
    return avatar != nullptr;
}

bool cFacebookManager::IsDownloadingInvitableFriends() const {
    return m_InvitableFriendStatus == eInvitableFriendsStatus::REQUESTED ||
           m_InvitableFriendStatus == eInvitableFriendsStatus::DOWNLOADING;
}

int cFacebookManager::GetNumberOfInvitableFriends() const {
    // The answer is 1 even when no list has been downloaded, so this count is no bound for
    // GetInvitableFriendByIndex: index 0 may still give null.
    if (UseNewInviteSystem())
        return 1;
    return HasGotListOfInvitableFriends() ? static_cast<int>(m_InvitableFriends.size()) : 0;
}

cFacebookManager::InvitableFriend cFacebookManager::GetInvitableFriendByIndex(int index) const {
    // The list owns the record; the returned reference does not keep it alive once it is deleted
    // or the list is cleared.
    return index >= 0 && index < std::ssize(m_InvitableFriends) ? m_InvitableFriends[index].get() : nullptr;
}

cFacebookManager::InvitableFriend cFacebookManager::GetInvitableFriendByInviteID(const std::string& id) const {
    // An unknown id becomes index -1, which GetInvitableFriendByIndex turns into null.
    return GetInvitableFriendByIndex(GetInvitableFriendIndex(id));
}

int cFacebookManager::GetInvitableFriendIndex(const std::string& id) const {
    const auto found = std::ranges::find(m_InvitableFriends, id, &cFBInvitableFriends::m_Id);
    return found == m_InvitableFriends.end() ? -1 : static_cast<int>(found - m_InvitableFriends.begin());
}

void cFacebookManager::DeleteInvitableFriendWithID(const std::string& id) {
    // Erasing destroys the record and moves later friends down by one, so indices obtained earlier
    // are out of date: after deleting index 2, the former index 3 is 2. With a duplicated id only
    // the first match goes.
    if (const int index = GetInvitableFriendIndex(id); index >= 0)
        m_InvitableFriends.erase(m_InvitableFriends.begin() + index);
}

void cFacebookManager::GetInvitableFriendsList(bool force, int limit) {
    // Without `force` this does nothing unless a list is marked as requested, which is why
    // UpdateInvitableFriends can call it every time.
    if (!force && m_InvitableFriendStatus != eInvitableFriendsStatus::REQUESTED)
        return;
    m_InvitableFriends.clear();
    // Leaving REQUESTED is what stops the next UpdateInvitableFriends from sending the same
    // request again.
    m_InvitableFriendStatus = eInvitableFriendsStatus::DOWNLOADING;
    // Pauses the picture queue, which has no list to work on until the answer comes.
    m_InvitableFriendsAvatarStatus = eInvitableFriendAvatarStatus::IDLE;
    CallGraph(fmt::format("/me?fields=invitable_friends.limit({})", limit), Method::GET,
              ForThisAccount(std::bind_front(&cFacebookManager::OnInvitableFriends, this)));
}

void cFacebookManager::OnInvitableFriends(const Result& result) {
    std::vector<cFacebookUtil::Dictionary> people;
    if (!ReadAnswer(result, [&] { people = ReadPeople(result.m_Text, cFacebookUtil::GetInvitableFriendAtIndex); })) {
        m_InvitableFriendStatus = eInvitableFriendsStatus::IDLE;
        OnFBInviteListDownloadFailed.Raise();
        return;
    }
    // Two downloads may overlap; the later answer is the list.
    m_InvitableFriends.clear();
    for (cFacebookUtil::Dictionary& person : people) {
        cFBInvitableFriends& added = *m_InvitableFriends.emplace_back(std::make_unique<cFBInvitableFriends>());
        added.m_Id = person["id"];
        added.m_Name = platform::OneLineName(person["name"]);
        added.m_ImageUrl = person["image_url"];
    }
    // Set before the event, so that listeners already find the list reported as downloaded and can
    // count it.
    m_InvitableFriendStatus = eInvitableFriendsStatus::DOWNLOADED;
    OnFBInviteListDownloaded.Raise();
    m_InvitableFriendsAvatarStatus = eInvitableFriendAvatarStatus::REQUESTED;
}

// Only the states go back; the records stay in `m_InvitableFriends` until the next download clears
// them.
void cFacebookManager::ResetInvitableFriendStates() {
    m_InvitableFriendStatus = eInvitableFriendsStatus::IDLE;
    m_InvitableFriendsAvatarStatus = eInvitableFriendAvatarStatus::IDLE;
}

void cFacebookManager::UpdateInvitableFriends() {
    GetInvitableFriendsList(false, m_NumInvitableFriendsToGet);
    if (m_InvitableFriendsAvatarStatus != eInvitableFriendAvatarStatus::REQUESTED)
        return;
    // A friend without a picture is one whose turn has not come. With three friends, the first
    // call starts friend 0 and sets DOWNLOADING; its callback sets REQUESTED, the next call starts
    // friend 1, and so on. After friend 2 nothing is found and the queue goes IDLE.
    const auto next = std::ranges::find_if(m_InvitableFriends, [](const auto& person) { return !person->m_Avatar; });
    const bool found = next != m_InvitableFriends.end();
    m_InvitableFriendsAvatarStatus =
        found ? eInvitableFriendAvatarStatus::DOWNLOADING : eInvitableFriendAvatarStatus::IDLE;
    if (found)
        GetAvatar(InvitableFriend(next->get()));
}

} // namespace Vantor::VQSocial
