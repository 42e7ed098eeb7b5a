/*
 * Finds, adds, removes and merges players in the manager's two lists, one for known people and one
 * for the global leaderboard. The lists own the players, while callers get references, so taking
 * an entry out ends the player unless something else still holds it. Incoming descriptions are
 * decoded and checked before a list is touched, then go to the player already known by the id, to
 * the local player or to a new one. Removal and merging both work account by account, and a player
 * leaves the list once no account is left.
 */
#include "engine/render/Texture.h"
#include "framework/social/cNativeSocial.h"
#include "framework/social/cSocialPlayer.h"
#include "framework/util/SimplerAES.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CipherError.h"
#include "platform/formats/Numbers.h"

using namespace engine;

namespace Vantor::VQSocial {
namespace {

using Player = cSocialPlayerManager::Player;
using PlayerList = cSocialPlayerManager::PlayerList;

// Takes the first match in list order, so the result can change after a sort. An empty reference
// means no match.
template <class Test>
Player FindPlayer(const PlayerList& players, Test test) {
    for (const auto& player : players)
        if (test(*player))
            return player.get();
    return {};
}

// A negative index, or one past the end, gives an empty reference.
Player PlayerAt(const PlayerList& players, int index) {
    return index >= 0 && index < std::ssize(players) ? players[index].get() : nullptr;
}

std::string Field(const cSocialPlayerManager::Description& dict, const std::string& key) {
    const auto found = dict.find(key);
    return found == dict.end() ? "" : found->second;
}

} // namespace

Player cSocialPlayerManager::GetPlayerAtIndex(int index) const {
    return PlayerAt(m_SocialPlayers, index);
}

int cSocialPlayerManager::GetNumberOfSocialPlayersForSocialService(eSocialType socialType) const {
    return GetNumberOfSocialPlayersForSocialService(std::span(&socialType, 1));
}

int cSocialPlayerManager::GetNumberOfSocialPlayersForSocialService(std::span<const eSocialType> socialTypes) const {
    const auto connected = [socialTypes](const auto& player) {
        return player->IsConnectedToSocialService(socialTypes);
    };
    return static_cast<int>(std::ranges::count_if(m_SocialPlayers, connected));
}

Player cSocialPlayerManager::GetPlayerAtIndexForSocialService(int index, eSocialType socialType) const {
    return GetPlayerAtIndexForSocialService(index, std::span(&socialType, 1));
}

Player cSocialPlayerManager::GetPlayerAtIndexForSocialService(int index,
                                                              std::span<const eSocialType> socialTypes) const {
    // Counts matching players only, since the increment is skipped for the others. If the second
    // and third players have the service, index 1 gives the third; a negative index matches
    // nobody.
    int place = 0;
    return FindPlayer(m_SocialPlayers, [&](const cSocialPlayer& player) {
        return player.IsConnectedToSocialService(socialTypes) && place++ == index;
    });
}

Player cSocialPlayerManager::GetSocialPlayerWithID(const std::string& id, bool searchAdditionalIDs,
                                                   const PlayerList* socialPlayers) const {
    const PlayerList& players = socialPlayers ? *socialPlayers : m_SocialPlayers;
    // Own ids are tried on the whole list before any additional id. Otherwise a player who merely
    // lists the id could be found ahead of the one whose account it is.
    const Player found = FindPlayer(players, [&id](const cSocialPlayer& player) { return player.CheckForID(id); });
    if (found || !searchAdditionalIDs)
        return found;
    return FindPlayer(players, [&id](const cSocialPlayer& player) { return player.CheckForAdditionalID(id); });
}

Player cSocialPlayerManager::GetSocialPlayerWithID(const std::string& id, eSocialType socialType) const {
    return FindPlayer(m_SocialPlayers, [&](const cSocialPlayer& player) {
        return player.IsConnectedToSocialService(socialType) && player.CheckForID(id);
    });
}

// Players without that service answer an empty id and are left out. The result is a copy, so the
// player list may change while it is being used.
std::vector<std::string> cSocialPlayerManager::GetSocialPlayerIds(eSocialType socialType, bool excludeMe) const {
    std::vector<std::string> ids;
    for (const auto& player : m_SocialPlayers)
        if (std::string id = player->GetId(socialType); !id.empty() && !(excludeMe && m_Me == player.get()))
            ids.push_back(std::move(id));
    return ids;
}

// A game-services account has a single user name, which serves as both names. A social-network
// friend is taken only when "installed" parses as true, while the local player needs no such mark.
// Anything else is ignored without an error.
void cSocialPlayerManager::AddSocialPlayer(eSocialType socialType, const Description& dict, bool isMe) {
    if (socialType == eSocialType::SOCIAL_NATIVE) {
        const std::string name = Field(dict, "username");
        AddAccount(socialType, Field(dict, "id"), name, name, DecodeAvatar(Field(dict, "avatar")), isMe);
    } else if (socialType == eSocialType::SOCIAL_FACEBOOK &&
               (isMe || platform::ParseBool(Field(dict, "installed")) == true)) {
        AddAccount(socialType, Field(dict, "id"), Field(dict, "first_name"), Field(dict, "last_name"), nullptr, isMe);
    }
}

void cSocialPlayerManager::AddAccount(eSocialType socialType, const std::string& id, const std::string& firstName,
                                      const std::string& lastName, const Picture& avatar, bool isMe) {
    if (id.empty())
        throw std::invalid_argument("the account has no id");
    // Additional ids count here, so an account joins the person who already lists it. A known
    // player goes before isMe, and one who already has an account of this kind keeps it unchanged.
    const Player known = GetSocialPlayerWithID(id, true);
    if (known || isMe)
        (known ? known : m_Me)->AddSocialAccount(socialType, id, firstName, lastName, avatar);
    else
        m_SocialPlayers.push_back(std::make_shared<cSocialPlayer>(socialType, id, firstName, lastName, avatar));
}

Picture cSocialPlayerManager::PictureOrDefault(const Picture& picture) const {
    constexpr int NO_PICTURE_SIZE = 8;
    // Both sides must be 8 for the picture to be refused; one of 8 by 16 is kept.
    const bool usable = picture && (picture->width != NO_PICTURE_SIZE || picture->height != NO_PICTURE_SIZE);
    return usable ? picture : m_DefaultPlayerTexture;
}

// Turns the Base64 error into the exception that AddSocialPlayer promises. It runs while the
// arguments for AddAccount are being prepared, so a failure leaves the players as they were.
Picture cSocialPlayerManager::DecodeAvatar(const std::string& base64) const {
    try {
        const platform::Bytes bytes = platform::Base64::Decode(base64);
        return PictureOrDefault(Texture::Decode(std::string(bytes.begin(), bytes.end())));
    } catch (const platform::CipherError&) {
        throw std::invalid_argument("the picture is not Base64");
    }
}

// Searches the known people only; the global list is not touched. An empty reference removes
// nobody.
void cSocialPlayerManager::RemoveSocialPlayer(Player player) {
    const cSocialPlayer* leaving = player.Get();
    std::erase_if(m_SocialPlayers, [leaving](const auto& entry) { return entry.get() == leaving; });
}

void cSocialPlayerManager::RemoveSocialPlayer(eSocialType socialType, const std::string& id) {
    const Player player = GetSocialPlayerWithID(id, false);
    if (!player)
        return;
    player->RemoveSocialAccount(socialType);
    // The local player's self account cannot be removed, so that player keeps a count of at least
    // 1 and stays listed.
    if (player->GetNumberOfSocialServices() == 0)
        RemoveSocialPlayer(player);
}

void cSocialPlayerManager::RemoveAllSocialPlayersWithService(eSocialType socialType) {
    // Walks a copy of the ids, because each removal may shorten m_SocialPlayers. The local player
    // is included and loses the account too.
    for (const std::string& id : GetSocialPlayerIds(socialType, false))
        RemoveSocialPlayer(socialType, id);
}

Player cSocialPlayerManager::AddNativeGlobalPlayer(const std::string& id, const std::string& username) {
    if (!IsConnectedToSocialService(eSocialType::SOCIAL_NATIVE))
        return {};
    // An id already on the list returns its player as it is, so the new user name is not taken
    // over.
    if (const Player known = GetSocialPlayerWithID(id, false, &m_GlobalSocialPlayers))
        return known;
    m_GlobalSocialPlayers.push_back(
        std::make_shared<cSocialPlayer>(eSocialType::SOCIAL_NATIVE, id, username, username, nullptr));
    return m_GlobalSocialPlayers.back().get();
}

// When the local player is not on the list, one place is added for them: 10 players give 11 and
// set the flag. The flag is cleared before the early return, so it is never left unset.
int cSocialPlayerManager::GetNumberOfGlobalNativeSocialPlayers(bool& m_NeedToAddMeAtEnd) const {
    m_NeedToAddMeAtEnd = false;
    if (!IsConnectedToSocialService(eSocialType::SOCIAL_NATIVE))
        return 0;
    m_NeedToAddMeAtEnd = !GetSocialPlayerWithID(m_Me->GetId(eSocialType::SOCIAL_NATIVE), false, &m_GlobalSocialPlayers);
    return static_cast<int>(m_GlobalSocialPlayers.size()) + (m_NeedToAddMeAtEnd ? 1 : 0);
}

Player cSocialPlayerManager::GetPlayerAtIndexForGlobalNativeService(int index) const {
    // The index just past the list is the extra place counted for the local player. With 10
    // entries, 10 gives m_Me and 11 an empty reference.
    return index == std::ssize(m_GlobalSocialPlayers) ? m_Me : PlayerAt(m_GlobalSocialPlayers, index);
}

void cSocialPlayerManager::ClearGlobalNativePlayers() const {
    if (!m_GlobalSocialPlayers.empty())
        cNativeSocial::g_Agent->ClearGlobalLoadedLeaderboards();
}

void cSocialPlayerManager::HasDownloadedDataFromDatabase() {
    constexpr size_t MOST_REMOVALS = 10000;
    // Collected first and removed after the loop, since erasing from m_SocialPlayers while walking
    // it would break the iteration.
    std::vector<Player> emptied;
    for (const auto& player : m_SocialPlayers) {
        bool remove = false;
        if (const std::string id = FindForeignId(*player); !id.empty())
            MergeSocialPlayer(player.get(), id, remove);
        if (remove && emptied.size() < MOST_REMOVALS)
            emptied.emplace_back(player.get());
    }
    for (const Player& player : emptied)
        RemoveSocialPlayer(player);
}

// The stored ids normally include the player's own other accounts, which are skipped. For a player
// with accounts f and n whose record f lists n and x, the answer is x. Empty means that there is
// nobody to merge with.
std::string cSocialPlayerManager::FindForeignId(const cSocialPlayer& player) const {
    const std::vector<std::string>* ids = player.GetAdditionalIDsForService(eSocialType::SOCIAL_FACEBOOK);
    if (!ids)
        return {};
    for (const std::string& stored : *ids)
        if (std::string id = m_EncryptAssociatedIDs ? m_SimplerAESEncryption->Decrypt(stored) : stored;
            !player.CheckForID(id))
            return id;
    return {};
}

void cSocialPlayerManager::MergeSocialPlayer(Player p1, const std::string& additionalId, bool& bRemove) {
    bRemove = false;
    const Player other = GetSocialPlayerWithID(additionalId, false);
    // A player must not be merged with itself, because the steps below would then strip its own
    // accounts.
    if (!p1 || !other || other == p1)
        return;

    other->AddPlayerDataToPlayer(p1->m_PlayerData);
    // Replays each history entry at its own index through SetScore, which only improves a score:
    // 300 against the other player's 500 leaves 500.
    for (const auto& [name, history] : p1->m_PlayerScores)
        for (int index = 0; const cSocialPlayerScores& entry : history)
            other->SetScore(entry.m_Score, name, index++, entry.m_AdditionalData, entry.m_NativeRank, true, false);
    for (const auto& [name, best] : p1->m_PlayerHighscores)
        other->SetHighscore(best.m_Score, name, best.m_AdditionalData, best.m_NativeRank);

    // Loops over a copy because RemoveSocialAccount erases from the list itself. The records
    // survive where the other player took them over above.
    for (const auto& [kind, account] : cSocialPlayer::Accounts(p1->m_PlayerData))
        p1->RemoveSocialAccount(kind);
    // A player with a self account still has that one here, so the answer is false and the player
    // stays in the list, even though m_Me moves on to the other.
    bRemove = p1->GetNumberOfSocialServices() == 0;
    if (p1 == m_Me)
        m_Me = other;
}

} // namespace Vantor::VQSocial
