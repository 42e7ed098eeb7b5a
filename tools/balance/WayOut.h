#pragma once

#include "game/course/Point3.h"

#include <functional>

namespace balance {

/// Whether any choice of turns takes the rider from where it is now to well past the hazard. It tries them all, in the
/// game itself, so the rules and the moving obstacles are the real ones. Every turn is made as early as it can be; a
/// way that only another timing opens is missed, so the error is on the side of "no". `runFrame` must not steer. The
/// game is left as it was.
bool HasWayOut(Point3 hazard, const std::function<void()>& runFrame);

} // namespace balance
