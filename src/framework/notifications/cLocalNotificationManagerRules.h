#pragma once

#include "engine/core/Component.h"

namespace Vantor {

/// When a game asks whether it may send notifications. The rules sit on the cUserNotificationManager's object.
class cLocalNotificationManagerRules : public engine::Component {
public:
    virtual void SetupRules() = 0;
    /// The player has never answered.
    virtual bool PassRulesForFirstRequest() = 0;
    /// The player said no before.
    virtual bool PassRulesForReRequest() = 0;
};

} // namespace Vantor
