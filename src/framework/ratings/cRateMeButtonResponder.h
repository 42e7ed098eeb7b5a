#pragma once

#include "engine/core/Component.h"

namespace Vantor {

/// Answers the rating question for buttons that are bound to it directly. Without a manager it does nothing.
class cRateMeButtonResponder final : public engine::Component {
public:
    void DoRateMe();
    void DontRateMe();
};

} // namespace Vantor
