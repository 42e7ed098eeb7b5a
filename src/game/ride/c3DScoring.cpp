/*
 * Shows scores with texts that are created once at start and then reused. ShowScore picks an
 * entry, Show fills, places and activates it, and OnUpdate ages the active ones until each hides
 * itself. Entry 0 adds up long runs, and the entries from 1 on are handed out in a ring.
 */
#include "game/ride/c3DScoring.h"

#include "engine/core/Time.h"
#include "engine/text/WorldText.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cPlayerController.h"

using namespace engine;

// The life restarts from m_MaxLifeTime, so SetLifeTime has to come before activation.
void c3DScoring::PopupText::SetActive(bool active) {
    m_Text->GetObject().SetActive(active);
    m_LifeTime = active ? m_MaxLifeTime : 0;
}

bool c3DScoring::PopupText::IsActive() const {
    return m_Text->GetObject().IsActiveSelf();
}

// Without clearing the displacement, a reused text would start from where its last flight ended.
void c3DScoring::PopupText::SetPosition(Vec3 position) {
    m_OriginalWorldPosition = position;
    m_TotalDisplacement = Vec3(0);
}

void c3DScoring::PopupText::SetupMovement(Vec2 direction, float speed, const Curve& speedCurve) {
    // The direction is reduced to length 1, so `speed` alone sets the pace.
    m_MoveDirection = Vec3(Normalized(direction), 0);
    m_Speed = speed;
    m_SpeedCurve = speedCurve;
}

// Origin and displacement are kept apart, so the origin can follow the rider while the text keeps
// the height it has gained. Age runs from 0 to 1 and drives both curves: with a life of 1 second
// and 0.25 left, it is 0.75.
void c3DScoring::PopupText::Advance(float step) {
    // Stopping at exactly 0 keeps the age from passing 1 and makes the equality test below
    // reliable.
    m_LifeTime = std::max(0.0f, m_LifeTime - step);
    const float age = 1 - m_LifeTime / m_MaxLifeTime;
    m_TotalDisplacement += m_MoveDirection * m_Speed * m_SpeedCurve.Evaluate(age) * step;
    m_Text->GetObject().SetPosition(m_OriginalWorldPosition + m_TotalDisplacement);
    m_Text->GetObject().SetLocalScale(Vec3(m_ScaleCurve.Evaluate(age)));
    if (m_LifeTime == 0)
        SetActive(false);
}

void c3DScoring::OnCreate() {
    m_TextList.reserve(m_Size);
}

void c3DScoring::OnStart() {
    Hub()->m_ScoreManager->m_3dScoring = this;
    m_Player = Hub()->m_GameManager->m_PlayerController;

    const Object& camera = Hub()->m_CameraManager->GetObject();
    // Worked out once from the camera's direction at start; a later turn of the camera does not
    // change it.
    m_ActualOffset = UP * m_SpawnOffset.y + camera.Right() * m_SpawnOffset.x + camera.Forward() * m_SpawnOffset.z;
    if (!m_PoolHolder)
        m_PoolHolder = Object::Create("3D_Score_Text_Holder");
    // m_Size must be at least 2, since entry 0 is reserved for adding up and the ring begins at 1.
    for (int i = 0; i < m_Size; ++i)
        m_TextList.push_back(CreatePopup(camera.Forward()));
    m_TextList.at(m_GrindrailIndex).m_IsAccumulator = true;
}

c3DScoring::PopupText c3DScoring::CreatePopup(Vec3 cameraForward) const {
    Object& text = m_PopupTemplate.Instantiate(m_PoolHolder);
    text.SetLocalPosition(Vec3(0));
    text.SetLocalScale(Vec3(1));
    // Looking along the camera's forward, not at the camera itself, gives every text the same
    // orientation.
    text.LookAt(text.Position() + cameraForward);

    PopupText popup(text.Get<WorldText>());
    popup.SetLifeTime(m_LifeTime);
    popup.SetupMovement(m_MoveDirection, m_MovementSpeed, m_SpeedOverLifeCurve);
    popup.m_ScaleCurve = m_ScaleOverLifeCurve;
    popup.m_MoveInWorldSpace = m_MoveInWorldSpace;
    // Whatever state the template has, a pooled text starts hidden and waits for Show.
    popup.SetActive(false);
    return popup;
}

void c3DScoring::OnUpdate() {
    for (PopupText& popup : m_TextList) {
        if (!popup.IsActive())
            continue;
        // Only the origin moves here, and Advance adds the displacement on top. The accumulator
        // follows the rider even when free texts stay in the world.
        if (popup.m_IsAccumulator || !popup.m_MoveInWorldSpace)
            popup.m_OriginalWorldPosition = GetTargetWorldPosition();
        popup.Advance(Time::Delta());
    }
}

void c3DScoring::ShowScore(int value, cScoreManager::eScoreType type) {
    using enum cScoreManager::eScoreType;
    // Both indexes are 0, so going from a rail to empty tiles continues the same sum.
    if (type == EMPTY_TILE)
        AddAccumulatingScore(value, m_OnFireIndex);
    else if (type == GRINDRAIL_LOW || type == GRINDRAIL_HIGH)
        AddAccumulatingScore(value, m_GrindrailIndex);
    else
        Show(m_TextList.at(GetNextIndex()), value);
}

void c3DScoring::AddAccumulatingScore(int value, int index) {
    PopupText& popup = m_TextList.at(m_AccumulatingScores ? index : GetNextIndex());
    // A text still showing 50 that receives 25 becomes "+75"; once it has faded, the same 25
    // starts over as "+25". Adding as double keeps the sum from overflowing an int.
    Show(popup, popup.IsActive() ? ToInt(static_cast<double>(popup.m_Score) + value) : value);
}

// Every call restarts the life and the flight, so an accumulating text stays up as long as scores
// arrive within its lifetime.
void c3DScoring::Show(PopupText& popup, int score) {
    popup.m_Score = score;
    m_StringBuilder.assign("+").append(std::to_string(score));
    popup.m_Text->SetText(m_StringBuilder);
    popup.SetPosition(GetTargetWorldPosition());
    popup.SetActive(true);
    // The rider may update after this component, and the text must not be drawn where it last was.
    popup.Advance(0);
}

// With 20 entries this yields 1 to 19 and then 1 again, never 0. If the ring comes round to a text
// that is still visible, that text is taken over.
int c3DScoring::GetNextIndex() {
    const int index = m_NonReservedCurrentIndex;
    m_NonReservedCurrentIndex = index + 1 < m_Size ? index + 1 : m_NonReservedIndex;
    return index;
}

// Reads the rider's current position, so it works only after OnStart has set m_Player.
Vec3 c3DScoring::GetTargetWorldPosition() const {
    return m_Player->GetObject().Position() + m_ActualOffset;
}
