/*
 * Stores the highest level reached and exchanges it as JSON, written and read under the same key.
 */
#include "framework/social/cSocialPlayerGameData.h"

#include "engine/math/Math.h"
#include "platform/formats/Numbers.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace Vantor::VQSocial {

void cSocialPlayerGameData::CopyData(const cSocialPlayerGameData* copy) {
    if (copy)
        m_HighestLevel = copy->m_HighestLevel;
}

Json cSocialPlayerGameData::GetDataForSync() const {
    return {{m_HighestLevelKey, m_HighestLevel}};
}

void cSocialPlayerGameData::UpdateDataFromSync(const Json& dict) {
    const auto found = dict.find(m_HighestLevelKey);
    if (found == dict.end())
        return;
    // Stays empty for other JSON types and for text that does not parse, and then the level is
    // kept. A number is rounded first, so 4.6 counts as 5.
    std::optional<int> level;
    if (found->is_number())
        level = ToInt(std::nearbyint(found->get<double>()));
    else if (found->is_string())
        level = platform::ParseInt(found->get<std::string>());
    if (level)
        UpdateHighestLevel(*level, eUpdateDataRules::ONLY_IF_LARGER);
}

void cSocialPlayerGameData::UpdateHighestLevel(int value, eUpdateDataRules rule) {
    const bool larger = value > m_HighestLevel;
    // At level 5, a 7 passes ONLY_IF_LARGER and a 3 passes ONLY_IF_SMALLER. An equal value also
    // passes the latter, which changes nothing.
    if (rule == eUpdateDataRules::ALWAYS || larger == (rule == eUpdateDataRules::ONLY_IF_LARGER))
        m_HighestLevel = value;
}

} // namespace Vantor::VQSocial
