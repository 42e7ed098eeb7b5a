/*
 * Counts down from Play to arrival and places the gem by two curves on the way. At zero the
 * counter takes the pending value and Reset hides the gem. The flight's start is read once, in
 * OnStart, before the gem has moved.
 */
#include "ui/hud/cUiGemPickup.h"

#include "engine/core/Time.h"
#include "ui/cGemsDisplay.h"
#include "ui/hud/PickupFlight.h"

using namespace engine;

namespace {

constexpr int RUN_GEM_FACTOR = 2;

} // namespace

void cUiGemPickup::OnStart() {
    m_StartPosition = m_MovingGem->Position();
    Reset();
}

void cUiGemPickup::Reset() {
    m_MovingGem->SetPosition(m_StartPosition);
    m_MovingGem->SetLocalScale(Vec3(1));
    m_fTimer = m_fDuration;
    m_MovingGem->SetActive(false);
}

void cUiGemPickup::Play(int amount) {
    m_fTimer = m_fDuration;
    m_Value = amount * RUN_GEM_FACTOR;
    m_MovingGem->SetActive(true);
}

void cUiGemPickup::OnUpdate() {
    // Stopping at zero keeps the elapsed time from passing m_fDuration in the last frame.
    m_fTimer = std::max(0.0f, m_fTimer - Time::Delta());
    const float progress = Progress(m_fDuration - m_fTimer, m_fDuration);
    PlaceInFlight(*m_MovingGem, m_StartPosition, *m_TargetPosition, m_MoveCurve.Evaluate(progress),
                  m_ScaleCurve.Evaluate(progress));
    if (m_fTimer > 0)
        return;
    // The exchange empties the value as it is handed over, so one flight pays once.
    m_GemDisplay->ModifyValueAndRefresh(std::exchange(m_Value, 0));
    Reset();
}
