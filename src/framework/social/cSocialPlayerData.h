#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Texture;
}

namespace Vantor::VQSocial {

using Picture = std::shared_ptr<const engine::Texture>;

/// One person's account on one service.
class cSocialPlayerData final : public engine::Referable {
public:
    /// The names come from outside, and are kept as one line (`platform::OneLineName`).
    cSocialPlayerData(std::string id, std::string firstname, std::string lastname, Picture avatar, bool underage);

    const std::string& ID() const { return m_ID; }
    const std::vector<std::string>& AdditionalIDs() const { return m_AdditionalIDs; }
    const std::string& ProfileUID() const { return m_ProfileUID; }
    const std::string& FirstName() const { return m_FirstName; }
    const std::string& LastName() const { return m_LastName; }
    const Picture& Avatar() const { return m_Avatar; }
    bool Underage() const { return m_Underage; }
    /// A game-services account has its user name as both names, and shows it once.
    std::string FullName() const;
    void AddProfileUID(std::string uid) { m_ProfileUID = std::move(uid); }
    void AddAdditionalId(const std::string& id);
    /// Empty outside the list.
    std::string GetAdditionalId(int index) const;
    int GetNumberOfAdditioalIds() const { return static_cast<int>(m_AdditionalIDs.size()); }
    bool ContainsAdditionalId(const std::string& id) const;

    std::string m_ID;
    /// The ids of the same person's accounts on other services.
    std::vector<std::string> m_AdditionalIDs;
    std::string m_ProfileUID;
    std::string m_FirstName;
    std::string m_LastName;
    Picture m_Avatar;
    bool m_Underage = false;
};

} // namespace Vantor::VQSocial
