#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

/// Runs wrapping clocks in shared materials, so that all objects with one material animate together, and
/// optionally one that every shader sees.
class cSharedMaterialTimeProperty final : public engine::Component {
public:
    struct cMaterialSetup {
        std::shared_ptr<engine::Material> m_SharedMaterial;
        std::string m_Name = "Material name";
        std::string m_PropertyName = "_MaterialTime";
        float m_TimeMax = 1;
        float m_CurrentTime = 0;
        float m_TimeMultiplier = 1;
        int m_PropertyNameID = -1;
    };

    bool m_UseGlobalValue = false;
    std::string m_GlobalPropertyName = "_MaterialTime";
    /// Entries added after the start are not driven.
    std::vector<cMaterialSetup> m_SharedMaterials;

private:
    void OnStart() override;
    void OnUpdate() override;

    int m_nGlobalMaterialTimeID = -1;
    float m_fGlobalCurrentTime = 0;
    size_t m_nMaterialsCount = 0;
};
