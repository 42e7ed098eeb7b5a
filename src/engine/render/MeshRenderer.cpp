/*
 * Keeps a renderer's list of materials and routes animated values either to its overrides or to a
 * material of its own.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

MeshRenderer::MeshRenderer() : m_Materials{Material::Default()} {}

void MeshRenderer::SetMaterials(std::vector<MaterialPtr> materials) {
    m_Materials = std::move(materials);
    // An empty list grows to one null, which the next line replaces by the default, so `front()`
    // is valid everywhere.
    m_Materials.resize(std::max<size_t>(m_Materials.size(), 1));
    std::ranges::replace(m_Materials, nullptr, Material::Default());
    // The new first material may be shared, so the next `OwnMaterial` has to copy again.
    m_OwnsMaterial = false;
}

const MaterialPtr& MeshRenderer::OwnMaterial() {
    if (!m_OwnsMaterial)
        m_Materials.front() = m_Materials.front()->Clone();
    m_OwnsMaterial = true;
    return m_Materials.front();
}

bool MeshRenderer::SetAnimated(std::string_view property, const Vec4& value) {
    constexpr int COLOR = PropertyId("_Color");
    if (property == "color") {
        m_Overrides.SetVector(COLOR, value);
    } else if (property == "alpha") {
        // Alpha keeps the colour in force: the override's if there is one, else the material's, or
        // white when neither has it.
        const PropertyBlock& current = m_Overrides.Find(COLOR) ? m_Overrides : *SharedMaterial();
        m_Overrides.SetColor(COLOR, current.GetColor(COLOR).WithAlpha(value.x));
    } else if (property.starts_with('_')) {
        OwnMaterial()->SetVector(PropertyId(property), value);
    } else {
        return false;
    }
    return true;
}

} // namespace engine
