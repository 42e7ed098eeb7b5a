/*
 * Holds one account's id, names and picture, together with the ids of the same person's other
 * accounts, which stay free of duplicates and of the account's own id.
 */
#include "framework/social/cSocialPlayerData.h"

#include "platform/formats/Texts.h"

#include <algorithm>

namespace Vantor::VQSocial {

cSocialPlayerData::cSocialPlayerData(std::string id, std::string firstname, std::string lastname, Picture avatar,
                                     bool underage)
    : m_ID(std::move(id)), m_FirstName(platform::OneLineName(firstname)), m_LastName(platform::OneLineName(lastname)),
      m_Avatar(std::move(avatar)), m_Underage(underage) {}

// Equal names are shown once: "Me" and "Me" give "Me", not "Me Me".
std::string cSocialPlayerData::FullName() const {
    return m_FirstName == m_LastName ? m_FirstName : m_FirstName + " " + m_LastName;
}

// These checks let cSocialPlayer offer every id to every record without sorting them out first.
void cSocialPlayerData::AddAdditionalId(const std::string& id) {
    if (id != m_ID && !ContainsAdditionalId(id))
        m_AdditionalIDs.push_back(id);
}

std::string cSocialPlayerData::GetAdditionalId(int index) const {
    return index >= 0 && index < GetNumberOfAdditioalIds() ? m_AdditionalIDs[index] : "";
}

bool cSocialPlayerData::ContainsAdditionalId(const std::string& id) const {
    return std::ranges::count(m_AdditionalIDs, id) > 0;
}

} // namespace Vantor::VQSocial
