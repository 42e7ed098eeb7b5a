/*
 * Drives one material instance, which the image and the renderer share when both are set, because
 * OnStart prepares the image first and the renderer then takes over its clone.
 */
#include "ui/effects/cMaterialTimeProperty.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "ui/effects/MaterialTime.h"

using namespace engine;

void cMaterialTimeProperty::OnStart() {
    m_MaterialPropertyNameID = PropertyId(m_PropertyName);
    SetupImageMaterial();
    SetupRendererMaterial(false);
}

void cMaterialTimeProperty::SetupImageMaterial() {
    if (!m_Image)
        return;
    // The clone keeps the clock's value out of the material that other pictures may be using.
    if (!m_MaterialInstance)
        m_MaterialInstance = (m_Image->m_Material ? m_Image->m_Material : Material::Default())->Clone();
    m_Image->m_Material = m_MaterialInstance;
}

void cMaterialTimeProperty::SetupRendererMaterial(bool bForceChange) {
    if (!m_Renderer)
        return;
    // A forced change moves the clock to the renderer's material; the image keeps the instance it
    // was given.
    if (!m_MaterialInstance || bForceChange)
        m_MaterialInstance = m_Renderer->OwnMaterial();
    else
        m_Renderer->SetMaterial(m_MaterialInstance);
}

void cMaterialTimeProperty::OnUpdate() {
    if (!m_MaterialInstance)
        return;
    m_CurrentTime = AdvanceMaterialTime(m_CurrentTime, m_TimeMultiplier, m_TimeMax);
    m_MaterialInstance->SetFloat(m_MaterialPropertyNameID, m_CurrentTime);
}
