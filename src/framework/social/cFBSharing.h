#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Vantor::VQSocial {

/// The stories that can be posted to the social network's feed. It sits beside the network's manager, which
/// announces how a post went.
class cFBSharing final : public engine::Component {
public:
    enum class eLinkType { FB_APPCENTER_LINK, FB_CUSTOM_LINK };
    /// What to find and what to put, applied in order.
    using Replacements = std::vector<std::pair<std::string, std::string>>;

    struct cFBStory {
        void ShareStory(const Replacements& replaceDict, const std::string& imageURL,
                        const std::string& toPlayerID) const;

        /// Matched ignoring case.
        std::string m_ID;
        eLinkType m_LinkType = eLinkType::FB_APPCENTER_LINK;
        std::string m_CustomLink;
        /// These three are terms, or plain texts.
        std::string m_LinkName = "Pellomar";
        std::string m_LinkCaption;
        std::string m_LinkDescription;
    };

    struct cFBImages {
        std::string m_Key;
        std::string m_ImageFileName;
    };

    /// An unknown id shares nothing. An empty `toPlayerID` is the player's own feed.
    void ShareStory(const std::string& ID, const std::string& replaceSource, const std::string& replaceWith,
                    const std::string& imageKey, const std::string& toPlayerID) const;
    void ShareStory(const std::string& ID, const Replacements& replaceDict, const std::string& imageKey,
                    const std::string& toPlayerID) const;
    std::string GetImagePath() const;
    std::string GetImageURL(const std::string& imageKey) const;

    /// The pictures lie on the remote data's host rather than under `m_ImageURL`.
    bool m_UseRemoteDataDownloadURL = true;
    std::string m_ImageURL = "https://www.vantor.invalid/DC/Pellomar3/external/fbstories/img/";
    std::vector<cFBStory> m_Stories;
    /// Without it no story has a picture.
    std::string m_DefaultImage;
    std::vector<cFBImages> m_Images;
};

} // namespace Vantor::VQSocial
