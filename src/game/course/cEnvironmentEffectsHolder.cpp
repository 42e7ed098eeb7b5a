/*
 * Draws one number and compares it with each variant's index, so the variant shown before is
 * hidden in the same pass.
 */
#include "game/course/cEnvironmentEffectsHolder.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"

void cEnvironmentEffectsHolder::RandomiseFX() {
    const int variant = engine::Random::Range(0, 3);
    m_EnvironmentFX_1->SetActive(variant == 0);
    m_EnvironmentFX_2->SetActive(variant == 1);
    m_EnvironmentFX_3->SetActive(variant == 2);
}
