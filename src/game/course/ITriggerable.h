#pragma once

#include "engine/math/Math.h"

/// Something on the course that waits for the rider to come near.
class ITriggerable {
public:
    /// The rider has passed the threshold.
    virtual void Trigger() = 0;
    /// Called on being placed: arms the object's trigger and lists it with the course. False when it has none.
    virtual bool RegisterTrigger(engine::Vec3 worldPosition, bool generatingToRight) = 0;

protected:
    ~ITriggerable() = default;
};
