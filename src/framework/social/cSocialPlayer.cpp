/*
 * Keeps one person's accounts as a short list of kind and shared record, and answers look-ups by
 * scanning it, so the first match wins. The constructor adds the first account and then has the
 * manager lay out the leaderboards, so the manager's instance must be set before a player is
 * built. Adding an account ends by cross-listing the ids of the person's accounts, which lets the
 * manager later recognise somebody under another service's id. The name and picture getters all go
 * through GetAccount and have a fallback for a missing kind.
 */
#include "framework/social/cSocialPlayer.h"

#include "engine/core/EnumName.h"
#include "framework/util/SimplerAES.h"

#include <algorithm>

namespace Vantor::VQSocial {

cSocialPlayer::cSocialPlayer(eSocialType socialType, const std::string& id, const std::string& firstName,
                             const std::string& lastName, Picture avatar) {
    AddSocialAccount(socialType, id, firstName, lastName, std::move(avatar));
    cSocialPlayerManager::m_Instance->BuildLeaderboards(m_PlayerScores, m_PlayerHighscores);
}

void cSocialPlayer::AddSocialAccount(eSocialType socialType, const std::string& id, const std::string& firstName,
                                     const std::string& lastName, Picture avatar) {
    if (IsConnectedToSocialService(socialType))
        return;
    m_PlayerData.emplace_back(socialType,
                              std::make_shared<cSocialPlayerData>(id, firstName, lastName, std::move(avatar), false));
    // Runs once the new record is in the list, so that it and the older ones learn of each other:
    // with accounts a and b, a's record lists b and b's lists a.
    ResolveAdditionalIDs();
}

void cSocialPlayer::RemoveSocialAccount(eSocialType socialType) {
    // Sparing this kind keeps a player who has it from dropping to zero accounts, the count at
    // which the manager takes players off its list. The remaining records still list a removed
    // account's id as an additional one.
    if (socialType != eSocialType::SOCIAL_SELF)
        std::erase_if(m_PlayerData, [socialType](const auto& account) { return account.first == socialType; });
}

cSocialPlayerData* cSocialPlayer::GetAccount(eSocialType socialType) const {
    for (const auto& [kind, account] : m_PlayerData)
        if (kind == socialType)
            return account.get();
    return nullptr;
}

// One matching kind is enough; an empty span gives false.
bool cSocialPlayer::IsConnectedToSocialService(std::span<const eSocialType> socialTypes) const {
    return std::ranges::any_of(socialTypes, [this](eSocialType kind) { return IsConnectedToSocialService(kind); });
}

// The pointer leads into the account's record, so it is good only as long as that record lives.
const std::vector<std::string>* cSocialPlayer::GetAdditionalIDsForService(eSocialType socialType) const {
    const cSocialPlayerData* account = GetAccount(socialType);
    return account ? &account->m_AdditionalIDs : nullptr;
}

cSocialPlayerData* cSocialPlayer::GetPlayerDataForID(const std::string& id) const {
    for (const auto& [kind, account] : m_PlayerData)
        if (account->m_ID == id)
            return account.get();
    return nullptr;
}

bool cSocialPlayer::CheckForAdditionalID(const std::string& id) const {
    return std::ranges::any_of(m_PlayerData,
                               [&id](const auto& account) { return account.second->ContainsAdditionalId(id); });
}

// Hands out the player's own containers, not copies: what the caller writes there changes this
// player.
void cSocialPlayer::GetAllPlayerData(Accounts*& playerData, cSocialPlayerManager::Histories*& playerScores,
                                     cSocialPlayerManager::Highscores*& playerHighscores) {
    playerData = &m_PlayerData;
    playerScores = &m_PlayerScores;
    playerHighscores = &m_PlayerHighscores;
}

// Copies the shared pointer, not the record, so a later change made through either player shows in
// both.
void cSocialPlayer::AddPlayerDataToPlayer(const Accounts& playerData) {
    for (const auto& account : playerData)
        if (!IsConnectedToSocialService(account.first))
            m_PlayerData.push_back(account);
}

// The method is const for the account list, yet it changes the record behind the shared pointer.
// An unknown id is ignored.
void cSocialPlayer::AddProfileUID(const std::string& socialId, const std::string& uid) const {
    if (cSocialPlayerData* account = GetPlayerDataForID(socialId))
        account->AddProfileUID(uid);
}

// Can be repeated at will, because each record refuses its own id and those it lists already. With
// ids a, b and c, the record of a ends up with b and c.
void cSocialPlayer::ResolveAdditionalIDs() {
    for (const auto& [kind, account] : m_PlayerData)
        AddAdditionalSocialID(account->m_ID);
}

void cSocialPlayer::AddAdditionalSocialID(const std::string& socialId) {
    for (const auto& [kind, account] : m_PlayerData)
        account->AddAdditionalId(socialId);
}

// Writes one entry per service, keyed by the enum name of its kind, over any entry of that name.
// The self account is skipped because it stands for no service.
void cSocialPlayer::GetConnectedServicesIDs(cSocialPlayerManager::Description& dict, bool useEncryption) const {
    SimplerAES& cipher = cSocialPlayerManager::m_Instance->GetSimplerAESEncryption();
    for (const auto& [kind, account] : m_PlayerData)
        if (kind != eSocialType::SOCIAL_INVALID && kind != eSocialType::SOCIAL_SELF)
            dict[engine::EnumName(kind)] = useEncryption ? cipher.Encrypt(account->m_ID) : account->m_ID;
}

std::string cSocialPlayer::GetId(eSocialType socialType) const {
    const cSocialPlayerData* account = GetAccount(socialType);
    return account ? account->ID() : "";
}

std::string cSocialPlayer::GetFirstName(eSocialType socialType) const {
    const cSocialPlayerData* account = GetAccount(socialType);
    return account ? account->FirstName() : "";
}

std::string cSocialPlayer::GetLastName(eSocialType socialType) const {
    const cSocialPlayerData* account = GetAccount(socialType);
    return account ? account->LastName() : "";
}

std::string cSocialPlayer::GetFullName(eSocialType socialType) const {
    const cSocialPlayerData* account = GetAccount(socialType);
    return account ? account->FullName() : "";
}

// False means that the account is missing, or that neither it nor the manager has a picture. The
// output is cleared first, so no earlier picture survives a failure.
bool cSocialPlayer::GetAvatar(eSocialType socialType, Picture& avatar) const {
    avatar = nullptr;
    if (const cSocialPlayerData* account = GetAccount(socialType))
        avatar = account->m_Avatar ? account->m_Avatar : cSocialPlayerManager::m_Instance->GetDefaultTexture();
    return avatar != nullptr;
}

// Asks for the account's own picture, so it can be false where GetAvatar succeeds with the default
// one.
bool cSocialPlayer::HasAvatar(eSocialType socialType) const {
    const cSocialPlayerData* account = GetAccount(socialType);
    return account && account->m_Avatar;
}

} // namespace Vantor::VQSocial
