/*
 * Reads two curves at the same normalised time and writes the results to the mark's material,
 * which starts out in the resting state.
 */
#include "game/course/cLanePathing.h"

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void cLanePathing::OnCreate() {
    mat = GetObject().Get<MeshRenderer>()->OwnMaterial();
    SetLanePathing(1);
}

void cLanePathing::SetLanePathing(float normalizedTime) {
    mat->SetFloat("_Falloff", m_FalloffCurve.Evaluate(normalizedTime));
    mat->SetFloat("_Alpha", m_AlphaCurve.Evaluate(normalizedTime));
}
