/*
 * Decides which character the carousel rests on and moves the scroll view there. Arrows and
 * finished drags only record a goal through EaseTo, and UpdateScrolling carries it out a little
 * per call, in scroll positions from 0 to 1. A drag cancels any easing, and once it has ended and
 * slowed, StartSnap picks the character to settle on. The opening pin gives way to the first of
 * these moves.
 */
#include "ui/screens/cCharacterSelectScreen.h"

#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"

using namespace engine;

namespace {

/// Canvas units a second.
constexpr float STILL_SPEED = 1;
/// A drag that has come this share of a step past a character carries on to the next.
constexpr float CARRY_OVER = 0.25f;

} // namespace

float cCharacterSelectScreen::PositionOf(int index) const {
    return Count() > 1 ? static_cast<float>(index) / static_cast<float>(Count() - 1) : 0;
}

int cCharacterSelectScreen::FindNearest() const {
    // Halfway between two, the lower one wins.
    const float steps = m_ScrollRect->HorizontalPosition() * static_cast<float>(Count() - 1);
    // With five characters a position of 0.6 is 2.4 steps, which gives 2. The clamp covers
    // overscrolling past either end.
    return Clamp(CeilToInt(steps - 0.5f), 0, Count() - 1);
}

void cCharacterSelectScreen::SetScrollIndex(int index) {
    if (index < 0 || index >= Count())
        return;
    m_Target = index;
    m_ScrollRect->SetHorizontalPosition(PositionOf(index));
    m_DragInit = true;
    m_LerpH = false;
    m_StartedSnap = true;
}

void cCharacterSelectScreen::Scroll(bool bLeft) {
    // Steps count from the goal, not from the nearest character, so quick presses add up while the
    // easing still runs.
    const int next = m_Target + (bLeft ? -1 : 1);
    if (next >= 0 && next < Count())
        EaseTo(next);
    RestartTurn();
}

void cCharacterSelectScreen::ScrollToNextUnlocked(bool bLeft) {
    if (m_ScrollArrowButtonHeldDown != eArrow::NONE)
        return;
    const auto& roster = Hub()->m_CharacterManager->m_Characters;
    const int step = bLeft ? -1 : 1;
    int index = m_Target + step;
    while (index >= 0 && index < Count() && !roster[index].m_Unlocked)
        index += step;
    // With no owned character that way the search runs off the roster, and the carousel eases to
    // its current goal.
    EaseTo(index >= 0 && index < Count() ? index : m_Target);
    RestartTurn();
}

void cCharacterSelectScreen::EaseTo(int index) {
    m_Target = index;
    m_TargetH = PositionOf(index);
    m_LerpH = true;
    // Otherwise the pin would jump back to the opening character once the easing ended.
    m_ForceIndex = -1;
}

void cCharacterSelectScreen::RestartTurn() {
    m_fRotationDelayed = 0;
    m_bRotating = true;
}

void cCharacterSelectScreen::HoldArrow(eArrow arrow) {
    m_ScrollArrowTimer = 0;
    m_ScrollArrowButtonHeldDown = arrow;
    if (arrow != eArrow::NONE)
        Scroll(arrow == eArrow::PREVIOUS);
}

void cCharacterSelectScreen::RepeatHeldArrow() {
    if (m_ScrollArrowButtonHeldDown == eArrow::NONE)
        return;
    m_ScrollArrowTimer += Time::Delta();
    if (m_ScrollArrowTimer < m_ScrollArrowInitialDelay + m_ScrollArrowSubsequentDelay)
        return;
    // Going back to the initial delay, not to zero, spaces the repeats: by default the first comes
    // after 0.79 seconds, later ones about 0.04 apart.
    m_ScrollArrowTimer = m_ScrollArrowInitialDelay;
    Scroll(m_ScrollArrowButtonHeldDown == eArrow::PREVIOUS);
}

void cCharacterSelectScreen::OnDrag() {
    // Drag events repeat, and only the first of a drag may record where it began.
    if (m_DragInit)
        m_DragStartNearest = FindNearest();
    m_DragInit = false;
    m_StartedSnap = false;
    m_LerpH = false;
    m_ForceIndex = -1;
    m_bRotating = false;
}

void cCharacterSelectScreen::DragEnd() {
    m_bRotating = true;
    m_DragInit = true;
}

bool cCharacterSelectScreen::UpdateTurn() {
    if (!m_bRotating || std::abs(m_ScrollRect->Velocity().x) >= STILL_SPEED) {
        m_fRotationDelayed = 0;
        return false;
    }
    m_fRotationDelayed = std::min(m_RotationDelay, m_fRotationDelayed + Time::Delta());
    return m_fRotationDelayed >= m_RotationDelay;
}

void cCharacterSelectScreen::UpdateScrolling(int nearest) {
    const float position = m_ScrollRect->HorizontalPosition();
    if (m_LerpH) {
        const float eased = Lerp(position, m_TargetH, m_SnapSpeed * Time::Delta());
        m_ScrollRect->SetHorizontalPosition(eased);
        m_LerpH = !Approximately(eased, m_TargetH);
    } else if (m_DragInit && !m_StartedSnap && std::abs(m_ScrollRect->Velocity().x) < m_StartSnapSpeed) {
        // Past either end the scroll view springs back by itself.
        if (position > 0 && position < 1)
            StartSnap();
        else
            m_Target = nearest;
    } else if (m_ForceIndex >= 0) {
        SetScrollIndex(m_ForceIndex);
    }
}

void cCharacterSelectScreen::StartSnap() {
    const float speed = m_ScrollRect->Velocity().x;
    const int direction = speed < 0 ? 1 : speed > STILL_SPEED ? -1 : 0;
    const int nearest = FindNearest();
    const float stepsPast =
        m_ScrollRect->HorizontalPosition() * static_cast<float>(Count() - 1) - static_cast<float>(nearest);
    // A drag from 2 released at 3.3 steps and still moving on goes to 4; at 3.1 it settles on 3.
    // One that is still nearest to 2 goes a full step in the direction of travel.
    const bool carriesOn = nearest == m_DragStartNearest || stepsPast * static_cast<float>(direction) > CARRY_OVER;

    EaseTo(Clamp(nearest + (carriesOn ? direction : 0), 0, Count() - 1));
    // Leftover speed would keep pulling against the easing.
    m_ScrollRect->SetVelocity(Vec2(0));
    m_StartedSnap = true;
}
