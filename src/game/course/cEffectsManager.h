#pragma once

#include "game/course/TileTypes.h"
#include "game/course/cEffectPooling.h"
#include "game/course/eEnvironmentThemes.h"

#include <deque>
#include <map>
#include <memory>

namespace engine {
class Material;
}

class cEffectsHolder;

/// Every theme's visual effects, and pools of the ones that the course's current theme plays often.
class cEffectsManager final : public engine::Component {
public:
    struct ThemeEffects {
        eEnvironmentThemes theme = eEnvironmentThemes::EMPTY;
        engine::Ref<cEffectsHolder> characterEffects;
        engine::Template environmentEffects;
        engine::Template jumpEnvironmentEffects;
        std::shared_ptr<engine::Material> blisterBoxMaterial;
    };

    /// One use of an impact effect: for a whole basic type, or, when that is `EMPTY`, for one tile type.
    struct ThemeTileTypes {
        eEnvironmentThemes theme = eEnvironmentThemes::EMPTY; ///< `EMPTY` is every theme.
        eBasicTileType basicTileType = eBasicTileType::EMPTY;
        eTileType tileType = eTileType::EMPTY;
    };

    struct ImpactEffects {
        engine::Template effectTemplate;
        std::vector<ThemeTileTypes> themedTiles;
    };

    // Of the course's current theme.
    engine::Template GetCharacterTrailEffect() const;
    engine::Template GetCharacterWakeEffect() const;
    engine::Template GetCharacterGrindEffect() const;
    engine::Template GetCharacterLandingEffect() const;
    engine::Template GetCharacterSpeedlineEffect() const;
    engine::Template GetCharacterContrailEffect() const;
    engine::Template GetEnvironmentEffect() const;
    engine::Template GetJumpEnvironmentEffect() const;

    std::shared_ptr<engine::Material> GetBlisterBoxMaterial(eEnvironmentThemes theme) const;

    /// Destroys every pooled effect, also those that someone holds, and builds the current theme's.
    void UpdateEffectPools();
    void CleanupAllEffects();
    /// The tile type's own effect, else its basic type's, else the default.
    void PlayImpactEffect(eTileType tileType, eBasicTileType basicTileType, engine::Vec3 position);

    // Set in the scene.
    engine::Template m_OnFireEffect;
    std::vector<ThemeEffects> m_ThemeEffects;
    engine::Template m_DefaultImpactEffect;
    std::vector<ImpactEffects> m_ImpactEffects;
    std::shared_ptr<engine::Material> m_BlisterBoxPlastic;

    cEffectPooling m_TrailEffects;
    cEffectPooling m_WakeEffects;
    cEffectPooling m_GrindEffects;
    cEffectPooling m_LandingEffects;
    cEffectPooling m_SpeedlineEffects;
    cEffectPooling m_ContrailEffects;

private:
    void OnCreate() override;

    const ThemeEffects& CurrentThemeEffects() const;
    void BuildImpactPool(const ImpactEffects& record);
    void ForEachPool(void (cEffectPooling::*operation)());

    std::map<eEnvironmentThemes, ThemeEffects> m_ThemeEffectsDictionary;
    cEffectPooling m_DefaultImpactEffects;
    /// A deque, as the two maps point into it.
    std::deque<cEffectPooling> m_CurrentImpactEffects;
    std::map<eBasicTileType, cEffectPooling*> m_MountainBasicTileImpactEffects;
    std::map<eTileType, cEffectPooling*> m_MountainTileImpactEffects;
};
