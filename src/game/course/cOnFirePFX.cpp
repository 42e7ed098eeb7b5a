/*
 * Switches the flame particles and their object on or off together, and sets the particle limit
 * and the trail from one strength value.
 */
#include "game/course/cOnFirePFX.h"

#include "engine/core/Object.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"

using namespace engine;

namespace {

constexpr float PARTICLES_AT_FULL_STRENGTH = 100.0f;
constexpr float TRAIL_STRENGTH = 0.5f;

} // namespace

void cOnFirePFX::SetActivity(bool active) {
    for (const Ref<ParticleSystem>& system : m_Particles)
        active ? system->Play() : system->Stop();
    GetObject().SetActive(active);
}

void cOnFirePFX::SetStrength(float strength) {
    // Strength 0.25 allows 25 particles and leaves the trail off.
    for (const Ref<ParticleSystem>& system : m_Particles)
        system->m_Settings.maxParticles = ToInt(PARTICLES_AT_FULL_STRENGTH * strength);
    m_Trail->SetEnabled(strength >= TRAIL_STRENGTH);
}
