/*
 * Adds rate times frame time to the angles: 90 over 0.02 seconds adds 1.8.
 */
#include "ui/effects/cRotateLocally.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

using namespace engine;

void cRotateLocally::OnUpdate() {
    GetObject().SetLocalEuler(GetObject().LocalEuler() + m_EulerAnglePerSecond * Time::Delta());
}
