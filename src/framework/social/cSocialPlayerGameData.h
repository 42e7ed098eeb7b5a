#pragma once

#include "engine/core/Assets.h"

namespace Vantor::VQSocial {

/// How far a social player has come in the game.
class cSocialPlayerGameData {
public:
    enum class eUpdateDataRules { ALWAYS, ONLY_IF_LARGER, ONLY_IF_SMALLER };

    static constexpr const char* m_HighestLevelKey = "HighestLevel";

    void ClearData() { m_HighestLevel = 0; }
    void CopyData(const cSocialPlayerGameData* copy);
    engine::Json GetDataForSync() const;
    /// Only ever raises the highest level.
    void UpdateDataFromSync(const engine::Json& dict);
    void UpdateHighestLevel(int value, eUpdateDataRules rule);
    int GetHighestLevel() const { return m_HighestLevel; }

private:
    int m_HighestLevel = 0;
};

} // namespace Vantor::VQSocial
