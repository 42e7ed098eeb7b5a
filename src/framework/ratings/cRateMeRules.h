#pragma once

#include "engine/core/Component.h"

namespace Vantor {

/// When a game may ask for a rating. The rules sit on the cRateMeManager's object.
class cRateMeRules : public engine::Component {
public:
    /// Set by the game at a moment when the player is likely to be pleased.
    bool m_PassedAdditionalConditions = false;

    void SetHasPassedAdditionalConditions(bool status) { m_PassedAdditionalConditions = status; }
    bool GetHasPassedAdditionalConditions() const { return m_PassedAdditionalConditions; }

    /// Called once at start, after the manager's own set-up.
    virtual void SetupRules() = 0;
    /// Called at start, before SetupRules, when the build is not the one at which the player was last asked.
    virtual void OnVersionUpgraded() = 0;

    /// The real checks, which may use up the additional conditions.
    virtual bool PassRulesForFirstRequest() = 0;
    virtual bool PassRulesForNewVersionRequest() = 0;
    virtual bool PassRulesForReRequest() = 0;

    /// The same questions, changing nothing.
    virtual bool HasPassedRulesForFirstRequest() const = 0;
    virtual bool HasPassedRulesForReRequest() const = 0;
    virtual bool HasPassedRulesForNewVersionRequest() const = 0;
};

} // namespace Vantor
