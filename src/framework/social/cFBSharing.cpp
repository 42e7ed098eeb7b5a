/*
 * Turns a configured story into a post on the social network's feed. The public `ShareStory` calls
 * look up the story by id and settle its picture address, then the story words its texts, picks
 * its link and hands everything to `SocialNetwork`. The result goes to
 * `cFacebookManager::ShareStoryCallback`.
 */
#include "framework/social/cFBSharing.h"

#include "framework/remotedata/cRemoteDataManager.h"
#include "framework/social/cFacebookManager.h"
#include "platform/formats/Texts.h"
#include "platform/localisation/Localisation.h"
#include "platform/net/Url.h"

using namespace platform;

namespace Vantor::VQSocial {
namespace {

std::string Word(const std::string& text, const cFBSharing::Replacements& replacements) {
    // The translation comes first, so replacements act on the localised text and their markers
    // must survive in every language.
    std::string worded = Localisation::IsTerm(text) ? Localisation::Get(text) : text;
    // Each pair works on the result of the one before: A to B followed by B to C turns "A" into
    // "C".
    for (const auto& [from, to] : replacements)
        worded = ReplaceAll(std::move(worded), from, to);
    return worded;
}

std::string AppCentreLink() {
    const SocialNetwork& network = SocialNetwork::Get();
    // The id is escaped because it becomes part of a query string. Without a login the value is
    // "guest".
    return fmt::format("{}{}/?share_story={}", SocialNetwork::GetAppCentreAddress(), SocialNetwork::APP_ID,
                       network.IsLoggedIn() ? Url::Escape(network.GetUserId()) : "guest");
}

} // namespace

void cFBSharing::cFBStory::ShareStory(const Replacements& replaceDict, const std::string& imageURL,
                                      const std::string& toPlayerID) const {
    SocialNetwork::Get().ShareToFeed(
        {.m_Recipient = toPlayerID,
         .m_Link = m_LinkType == eLinkType::FB_CUSTOM_LINK ? m_CustomLink : AppCentreLink(),
         .m_Name = Word(m_LinkName, replaceDict),
         .m_Caption = Word(m_LinkCaption, replaceDict),
         .m_Description = Word(m_LinkDescription, replaceDict),
         .m_Picture = imageURL},
        {cFacebookManager::m_Instance, cFacebookManager::ShareStoryCallback});
}

void cFBSharing::ShareStory(const std::string& ID, const std::string& replaceSource, const std::string& replaceWith,
                            const std::string& imageKey, const std::string& toPlayerID) const {
    Replacements replacements;
    // Both halves must be filled, otherwise the texts go out with no replacement.
    if (!replaceSource.empty() && !replaceWith.empty())
        replacements.emplace_back(replaceSource, replaceWith);
    ShareStory(ID, replacements, imageKey, toPlayerID);
}

void cFBSharing::ShareStory(const std::string& ID, const Replacements& replaceDict, const std::string& imageKey,
                            const std::string& toPlayerID) const {
    const auto story =
        std::ranges::find(m_Stories, ToLower(ID), [](const cFBStory& entry) { return ToLower(entry.m_ID); });
    if (story == m_Stories.end())
        return;
    const bool hasPicture = !imageKey.empty() && !m_DefaultImage.empty() && !GetImagePath().empty();
    story->ShareStory(replaceDict, hasPicture ? GetImageURL(imageKey) : "", toPlayerID);
}

std::string cFBSharing::GetImagePath() const {
    // With the flag set, the remote data manager must already exist.
    return m_UseRemoteDataDownloadURL ? RemoteData::cRemoteDataManager::m_Instance->GetComponentPathFBStories()
                                      : m_ImageURL;
}

std::string cFBSharing::GetImageURL(const std::string& imageKey) const {
    const auto image = std::ranges::find(m_Images, imageKey, &cFBImages::m_Key);
    // An unknown key falls back to the default image. Path and file name are joined as they are,
    // so the path has to end in a slash.
    return GetImagePath() + (image == m_Images.end() ? m_DefaultImage : image->m_ImageFileName);
}

} // namespace Vantor::VQSocial
