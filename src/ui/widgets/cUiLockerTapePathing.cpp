/*
 * Moves a tape through a list of nodes, one stretch at a time, blending position, rotation and
 * scale by the curves of the node ahead. Play fixes the world positions of the whole path and puts
 * the tape on the first node; OnUpdate then advances it until the last node is reached, and hides
 * it a frame later. A path needs at least two nodes, since Advance reads the one behind and the
 * one ahead.
 */
#include "ui/widgets/cUiLockerTapePathing.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <algorithm>

using namespace engine;

namespace {

/// Swings the direction and blends the length. Where there is no one plane to swing in, it goes straight.
Vec3 SlerpUnclamped(Vec3 from, Vec3 to, float t) {
    const Vec3 fromDirection = Normalized(from);
    const Vec3 toDirection = Normalized(to);
    // Parallel, opposite or zero vectors have no cross product to turn about, hence the straight
    // blend below.
    const Vec3 axis = Normalized(glm::cross(fromDirection, toDirection));
    if (axis == Vec3(0))
        return LerpUnclamped(from, to, t);
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(Clamp(glm::dot(fromDirection, toDirection), -1.0f, 1.0f));
    return glm::angleAxis(angle * t, axis) * fromDirection * LerpUnclamped(glm::length(from), glm::length(to), t);
}

} // namespace

void cUiLockerTapePathing::Play(bool ejecting, int selectedTvIndex) {
    // Path() chooses its list by this flag, so it is set before the first use.
    m_Ejecting = ejecting;
    for (TapeAnimationNode& node : Path()) {
        if (node.m_IsTvPosition)
            node.m_Position = m_Televisions.at(selectedTvIndex)->Position();
        else
            node.m_Position = node.m_SpawnFromCollectedTapes ? FindSpawnPoint() : node.m_RectTransform->Position();
    }

    const TapeAnimationNode& first = Path().at(0);
    GetObject().SetPosition(first.m_Position);
    GetObject().SetLocalEuler(first.m_Rotation);
    GetObject().SetLocalScale(first.m_Scale);
    GetObject().SetActive(true);
    m_State = eLockerTapeState::PLAYING;
    m_NodesIndex = 1;
    // Advance measures this against the second node's duration, so the stretch starts from its
    // beginning when the two durations are equal.
    m_Timer = first.m_Duration;
}

// With icons shown, shown, hidden, hidden, an insertion starts from the first and an ejection from
// the fourth. If no icon fits, the last one serves; an empty list throws.
Vec3 cUiLockerTapePathing::FindSpawnPoint() const {
    const auto isShown = [](const Ref<Object>& icon) { return icon->IsActiveSelf(); };
    const auto& icons = m_CollectedTapes;
    if (m_Ejecting) {
        if (const auto lastHidden = std::find_if_not(icons.rbegin(), icons.rend(), isShown); lastHidden != icons.rend())
            return (*lastHidden)->Position();
    } else if (const auto firstShown = std::find_if(icons.begin(), icons.end(), isShown); firstShown != icons.end()) {
        return (*firstShown)->Position();
    }
    return icons.at(icons.size() - 1)->Position();
}

void cUiLockerTapePathing::OnUpdate() {
    if (m_State == eLockerTapeState::PLAYING) {
        Advance();
    } else if (m_State == eLockerTapeState::FINISHED) {
        m_State = eLockerTapeState::NONE;
        GetObject().SetActive(false);
    }
}

void cUiLockerTapePathing::Advance() {
    const TapeAnimationNode& from = Path().at(m_NodesIndex - 1);
    const TapeAnimationNode& to = Path().at(m_NodesIndex);
    // Stopping at zero lets t arrive at its end exactly. Time left over from a long frame is
    // dropped, and the next stretch gets its full duration.
    m_Timer = std::max(0.0f, m_Timer - Time::Delta());
    const float t = Progress(to.m_Duration - m_Timer, to.m_Duration);
    GetObject().SetPosition(LerpUnclamped(from.m_Position, to.m_Position, to.m_MovementCurve.Evaluate(t)));
    // The angles are swung as one vector: halfway from (0, 0, 90) to (0, 90, 0) is about (0, 64,
    // 64), not (0, 45, 45).
    GetObject().SetLocalEuler(SlerpUnclamped(from.m_Rotation, to.m_Rotation, to.m_RotationCurve.Evaluate(t)));
    GetObject().SetLocalScale(LerpUnclamped(from.m_Scale, to.m_Scale, to.m_ScaleCurve.Evaluate(t)));
    if (t < 1)
        return;
    if (++m_NodesIndex < Path().size())
        m_Timer = Path()[m_NodesIndex].m_Duration;
    else
        m_State = eLockerTapeState::FINISHED;
}
