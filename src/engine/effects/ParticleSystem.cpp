/*
 * Runs each emitter once a frame, in its late update: living particles age and move, then the new
 * ones that are due appear along the way from the last origin to the present one. Play and Stop
 * only reset the clock and flags through Rewind; the next late update acts on them. Advance does
 * one step of this, for prewarming as well as for the normal frame. All random values come from
 * the system's own dice, so the order of the draws matters.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float PREWARM_STEP = 0.1f;
/// An emitter that moves further in one frame was put there, and leaves no particles on the way.
constexpr float LONGEST_STRIDE = 3;
constexpr float SWAYS_PER_SECOND = 0.35f;

/// Gives every system other dice, and every run of the game the same.
struct ParticleSeeds final : Service {
    Dice dice;
};

template <class Visit>
void ForEachSystem(const Object& object, Visit visit) {
    if (const Ref<ParticleSystem> system = object.Get<ParticleSystem>())
        visit(*system);
    for (const Object* child : object.Children())
        ForEachSystem(*child, visit);
}

float Draw(Dice& dice, Vec2 range) {
    return dice.Between(range.x, range.y);
}

Vec3 DirectionInCone(Dice& dice, Vec3 axis, float halfAngle) {
    // Drawing the cosine rather than the angle spreads directions evenly over the cone. A half
    // angle of 0 gives exactly the axis, and 180 the whole sphere.
    const float along = dice.Between(std::cos(glm::radians(halfAngle)), 1);
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = dice.Between(0, 2 * PI);
    return LookRotation(axis) * Vec3(std::cos(turn) * across, std::sin(turn) * across, along);
}

} // namespace

void ParticleSystem::Play() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.Rewind(true); });
}

void ParticleSystem::Stop() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.Rewind(false); });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.m_Particles.clear(); });
}

void ParticleSystem::Rewind(bool playing) {
    m_Playing = m_JustStarted = m_BurstDue = playing;
    // The clock runs up from minus the delay, and nothing is emitted while it is below 0.
    m_Time = -m_Settings.delay;
    m_Owed = 0;
}

void ParticleSystem::OnCreate() {
    m_Dice = Dice(Service::Get<ParticleSeeds>().dice.Next());
    m_Particles.reserve(static_cast<size_t>(std::max(m_Settings.maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
    Join();
    // Without autoPlay the flags stay as they are, so a Play from before the object was active
    // takes effect now.
    if (m_Settings.autoPlay)
        Rewind(true);
}

void ParticleSystem::OnDisable() {
    Leave();
    Rewind(false);
    m_Particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    const bool emits = m_Playing && m_Emitting;
    if (!emits && m_Particles.empty()) {
        // Drops a burst whose delay is over, so that it does not fire late once emission is
        // switched on. One still in its delay stays due.
        m_BurstDue = m_BurstDue && m_Time < 0;
        return;
    }
    // Local particles see an emitter that never moves, so `perUnit` and `inherit` add nothing for
    // them.
    const Vec3 origin = m_Settings.local ? Vec3(0) : GetObject().Position();
    if (m_JustStarted || glm::distance(origin, m_LastOrigin) > LONGEST_STRIDE)
        m_LastOrigin = origin;
    // The exchange comes first so that the flag is cleared even without prewarm. A longest life of
    // 2 seconds takes 20 steps of 0.1, all at the present origin.
    if (std::exchange(m_JustStarted, false) && m_Settings.prewarm)
        for (int i = CeilToInt(m_Settings.life.y / PREWARM_STEP); i > 0; --i)
            Advance(PREWARM_STEP, origin, origin);

    Advance(m_Settings.unscaled ? Time::UnscaledDelta() : Time::Delta(), m_LastOrigin, origin);
    if (m_Settings.wrap)
        WrapAround(origin);
    m_LastOrigin = origin;
}

void ParticleSystem::Advance(float step, Vec3 from, Vec3 to) {
    // Moving comes first, so that new particles do not age in the step that emits them.
    Move(step);
    const int due = m_Playing ? CountDue(step, glm::distance(from, to)) : 0;
    // Particles beyond the maximum are lost, not postponed: CountDue has already taken them off
    // what is owed.
    const int count = m_Emitting ? std::min(due, m_Settings.maxParticles - static_cast<int>(m_Particles.size())) : 0;
    const Vec3 velocity = step > 0 ? (to - from) / step : Vec3(0);
    for (int i = 1; i <= count; ++i)
        Emit(Lerp(from, to, static_cast<float>(i) / static_cast<float>(count)), velocity);
}

int ParticleSystem::CountDue(float step, float distance) {
    m_Time += step;
    if (m_Time < 0)
        return 0;
    // At a rate of 30 and steps of 0.016, this reaches 0.48, 0.96 and 1.44: the third step emits
    // one particle and carries 0.44 over.
    m_Owed += m_Settings.rate * step + m_Settings.perUnit * distance;
    if (std::exchange(m_BurstDue, false))
        m_Owed += m_Settings.burst;
    // Comes after the burst is added, so even a duration of 0 fires it once. A loop starts again
    // at 0, without the delay, and its burst follows in the next step.
    if (m_Time >= m_Settings.duration) {
        m_Time = 0;
        m_Playing = m_BurstDue = m_Settings.loop;
    }
    const int due = FloorToInt(m_Owed);
    m_Owed -= static_cast<float>(due);
    return due;
}

Quat ParticleSystem::Orientation() const {
    return m_Settings.local || m_Settings.upright ? Quat(1, 0, 0, 0) : GetObject().Rotation();
}

void ParticleSystem::Emit(Vec3 origin, Vec3 emitterVelocity) {
    const ParticleSettings& settings = m_Settings;
    const float heading = m_Dice.Between(0, 2 * PI);
    const Vec3 away(std::cos(heading), 0, std::sin(heading));
    Vec3 place = Vec3{m_Dice.Signed(), m_Dice.Signed(), m_Dice.Signed()} * settings.area / 2.0f + settings.offset;
    // The square root spreads particles evenly over the disc; without it they would crowd at the
    // centre. A draw of 0.25 lands at half the radius, which encloses a quarter of the area.
    place += away * settings.radius * std::sqrt(m_Dice.Between(0, 1));
    Vec3 velocity = DirectionInCone(m_Dice, settings.direction, settings.spread);
    velocity *= Draw(m_Dice, settings.speed);
    velocity += away * Draw(m_Dice, settings.outward);

    const Quat orientation = Orientation();
    m_Particles.push_back({.position = origin + orientation * place,
                           .velocity = orientation * velocity + emitterVelocity * settings.inherit,
                           .color = settings.colors[m_Dice.Next() % settings.colors.size()],
                           .life = Draw(m_Dice, settings.life),
                           .size = Draw(m_Dice, settings.size),
                           .angle = Draw(m_Dice, settings.angle),
                           .spin = Draw(m_Dice, settings.spin),
                           .flutter = Draw(m_Dice, settings.flutter),
                           .phase = m_Dice.Between(0, 1)});
}

void ParticleSystem::Move(float step) {
    const ParticleSettings& settings = m_Settings;
    // Exponential, so that drag slows by the same amount over a second whatever the frame rate.
    const float slowing = std::exp(-settings.drag * step);
    for (Particle& particle : m_Particles) {
        particle.age += step;
        particle.angle += particle.spin * step;
        particle.velocity = (particle.velocity - UP * settings.gravity * step) * slowing;
        // Drift moves the particle without entering its velocity, so it neither builds up nor is
        // slowed by drag.
        Vec3 drift = settings.wind;
        if (settings.wander != 0) {
            const float sway = 2 * PI * (particle.phase + particle.age * SWAYS_PER_SECOND * (1 + particle.phase));
            drift += Vec3(std::sin(sway), 0, std::cos(sway)) * settings.wander;
        }
        particle.position += (particle.velocity + drift) * step;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// Weather hangs in the world, yet must fill the view of a camera that outruns it.
void ParticleSystem::WrapAround(Vec3 origin) {
    const Mat3 axes = glm::mat3_cast(Orientation());
    // Keeps the division below from dividing by zero on an axis without extent.
    const Vec3 area = glm::max(m_Settings.area, 1e-3f);
    for (Particle& particle : m_Particles) {
        // A vector times a rotation matrix applies the inverse, which leads into the axes of the
        // settings. With an area 10 wide, 12 there gives floor(1.7) = 1 width to take off, and the
        // particle lands at 2.
        const Vec3 inside = (particle.position - origin) * axes - m_Settings.offset;
        particle.position -= axes * (glm::floor(inside / area + 0.5f) * area);
    }
}

} // namespace engine
