/*
 * Play credits the tape at once and switches the picture on. OnUpdate then runs the timer down and
 * flies the picture from the start position to the slot chosen in Play, and Arrive redraws the
 * counter and puts the picture back, hidden. OnUpdate dereferences that slot, so the picture has
 * to stay inactive until Play has set it.
 */
#include "ui/hud/cUiTapePickup.h"

#include "engine/core/Time.h"
#include "game/flow/cAudioManager.h"
#include "ui/cTapesDisplay.h"
#include "ui/hud/PickupFlight.h"

using namespace engine;

void cUiTapePickup::OnCreate() {
    m_TapeIcons = m_TapeDisplay->m_Icons;
}

void cUiTapePickup::OnStart() {
    m_StartPosition = m_MovingTape->Position();
    Reset();
}

void cUiTapePickup::Reset() {
    m_MovingTape->SetPosition(m_StartPosition);
    m_MovingTape->SetLocalScale(Vec3(1));
    m_fTimer = m_fDuration;
    m_MovingTape->SetActive(false);
}

void cUiTapePickup::Play() {
    m_fTimer = m_fDuration;
    m_TargetRectTransform = FirstEmptySlot(m_TapeIcons, m_TapeIcons.back());
    m_MovingTape->SetPosition(m_TargetRectTransform->Position());
    m_MovingTape->SetLocalEuler(Vec3(0));
    m_MovingTape->SetLocalScale(Vec3(0));
    m_MovingTape->SetActive(true);
    cTapesDisplay::IncreaseTapesCollected("Super jump perfect landing tape reward", 1, false);
}

void cUiTapePickup::OnUpdate() {
    m_fTimer = std::max(0.0f, m_fTimer - Time::Delta());
    // The timer counts down, so the time flown is the duration minus the timer: with 0.5 s in all
    // and 0.2 s left, 0.3 of 0.5 gives 0.6.
    const float progress = Progress(m_fDuration - m_fTimer, m_fDuration);
    PlaceInFlight(*m_MovingTape, m_StartPosition, *m_TargetRectTransform, m_MoveCurve.Evaluate(progress),
                  m_ScaleCurve.Evaluate(progress));
    m_MovingTape->SetLocalEuler({0, 0, m_RotationCurve.Evaluate(progress)});
    // The clamp above ends on exactly 0, so this equality cannot be missed.
    if (m_fTimer == 0)
        Arrive();
}

void cUiTapePickup::Arrive() {
    if (cTapesDisplay::GetTapesCollected() <= 1)
        cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::PICK_UP_TAPE);
    m_TapeDisplay->Refresh(true);
    Reset();
}
