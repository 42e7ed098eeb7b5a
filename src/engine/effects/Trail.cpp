#include "engine/effects/Trail.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float SPACING = 0.2f;
/// An object that moves further in one frame was put there, and starts a new ribbon.
constexpr float LONGEST_STRIDE = 3;
/// How far above the ground a flat trail lies, and how near its object must be to leave one.
constexpr float LIFT = 0.02f;
constexpr float TOUCHING = 0.36f;
constexpr size_t MAX_POINTS = 128;

} // namespace

void Trail::OnCreate() {
    m_Points.reserve(MAX_POINTS);
}

void Trail::OnDisable() {
    Leave();
    Clear();
}

void Trail::OnLateUpdate() {
    Age(m_Settings.unscaled ? Time::UnscaledDelta() : Time::Delta());
    Follow(Head());
}

Trail::Point Trail::Head() {
    const Vec3 position = GetObject().Position() + m_Settings.offset;
    if (!m_Settings.flat)
        return {position};
    if (m_Points.empty())
        m_Floor = Round(position.y);
    return {{position.x, m_Floor + LIFT, position.z}, 0, std::abs(position.y - m_Floor) < TOUCHING};
}

void Trail::Follow(const Point& head) {
    const Vec3 position = head.position;
    if (!m_Points.empty() && m_Points.back().position == position)
        return;
    if (!m_Points.empty() && glm::distance(m_Points.back().position, position) > LONGEST_STRIDE)
        Clear();

    const size_t count = m_Points.size();
    if (count >= 2 && glm::distance(m_Points[count - 2].position, m_Points[count - 1].position) < SPACING)
        m_Points.pop_back();
    else if (count == MAX_POINTS)
        m_Points.erase(m_Points.begin());
    m_Points.push_back(head);
}

// One point past its time stays until the next is too, so that the tail fades out and does not jump.
void Trail::Age(float step) {
    for (Point& point : m_Points)
        point.age += step;
    const auto alive = std::ranges::find_if(m_Points, [&](const Point& point) { return point.age < m_Settings.time; });
    if (alive != m_Points.begin())
        m_Points.erase(m_Points.begin(), std::prev(alive));
}

} // namespace engine
