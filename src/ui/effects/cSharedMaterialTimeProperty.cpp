/*
 * Resolves property names to ids once, then each frame advances every counted entry's clock and
 * writes it to that entry's material, with an optional global clock that wraps at 1.
 */
#include "ui/effects/cSharedMaterialTimeProperty.h"

#include "engine/render/Material.h"
#include "ui/effects/MaterialTime.h"

using namespace engine;

void cSharedMaterialTimeProperty::OnStart() {
    m_nGlobalMaterialTimeID = PropertyId(m_GlobalPropertyName);
    // OnUpdate walks this count with at(), which throws past the end, so the list must not get
    // shorter afterwards.
    m_nMaterialsCount = m_SharedMaterials.size();
    for (cMaterialSetup& setup : m_SharedMaterials)
        setup.m_PropertyNameID = PropertyId(setup.m_PropertyName);
}

void cSharedMaterialTimeProperty::OnUpdate() {
    for (size_t i = 0; i < m_nMaterialsCount; ++i) {
        cMaterialSetup& setup = m_SharedMaterials.at(i);
        setup.m_CurrentTime = AdvanceMaterialTime(setup.m_CurrentTime, setup.m_TimeMultiplier, setup.m_TimeMax);
        setup.m_SharedMaterial->SetFloat(setup.m_PropertyNameID, setup.m_CurrentTime);
    }
    if (m_UseGlobalValue) {
        m_fGlobalCurrentTime = AdvanceMaterialTime(m_fGlobalCurrentTime, 1, 1);
        Material::Globals().SetFloat(m_nGlobalMaterialTimeID, m_fGlobalCurrentTime);
    }
}
