/*
 * Creates one effects manager and fills it in two parts: first the effects that all themes share,
 * then a pass over the themes that adds what belongs to each. Many entries are templates, which
 * hold a recipe rather than an object, while the holders of the rider effects are real objects,
 * created at once under the manager. Asset paths are made from the theme's name, so a new theme
 * needs a folder with the same entries as the others.
 */
#include "scenes/EffectsScene.h"

#include "engine/core/EnumName.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "game/course/cEffectsHolder.h"
#include "game/course/cEffectsManager.h"
#include "game/course/cEnvironmentEffectsHolder.h"
#include "game/course/cOnFirePFX.h"

using namespace engine;

namespace {

struct Impact {
    const char* effect;
    std::vector<eTileType> tiles;
};

std::string EffectName(eEnvironmentThemes theme, std::string_view entry) {
    return fmt::format("effects/{}/{}", LowerEnumName(theme), entry);
}

Template Effect(eEnvironmentThemes theme, std::string_view entry) {
    return ModelTemplate(EffectName(theme, entry));
}

// The model has to be built first, because the particles and the trail are looked up among the
// objects it brings.
void BuildOnFire(Object& object) {
    BuildModel(object, "effects/common/on_fire");
    auto& fire = object.Add<cOnFirePFX>();
    fire.m_Particles = object.GetAllInChildren<ParticleSystem>();
    fire.m_Trail = object.GetInChildren<Trail>();
}

// Looks up variant_1 to variant_3 once the model has brought them; the first also serves as the
// default.
void BuildWeather(Object& object, eEnvironmentThemes theme) {
    BuildModel(object, EffectName(theme, "weather"));
    auto& weather = object.Add<cEnvironmentEffectsHolder>();
    weather.m_Theme = theme;
    weather.m_EnvironmentFX_1 = weather.m_DefaultFX = object.FindChild("variant_1");
    weather.m_EnvironmentFX_2 = object.FindChild("variant_2");
    weather.m_EnvironmentFX_3 = object.FindChild("variant_3");
}

cEffectsHolder& AddRiderEffects(Object& parent, eEnvironmentThemes theme) {
    auto& effects = parent.AddChild(std::string(LowerEnumName(theme))).Add<cEffectsHolder>();
    effects.m_Effect_Trail = Effect(theme, "trail");
    effects.m_Effect_Wake = Effect(theme, "wake");
    effects.m_Effect_Grind = Effect(theme, "grind");
    effects.m_Effect_Landing = Effect(theme, "landing");
    effects.m_Effect_Contrails = Effect(theme, "contrails");
    effects.m_Effect_Speedlines = Effect(theme, "speedlines");
    return effects;
}

void AddImpacts(cEffectsManager& manager, eEnvironmentThemes theme) {
    using enum eTileType;
    // Tiles in a row share one effect; a new tile type that should have a themed impact has to
    // join a row.
    const Impact impacts[] = {{"impact_block", {BASIC_CUBE}},
                              {"impact_pile", {SNOWBALL, SNOWPERSON, SNOWPILE_A}},
                              {"impact_tree", {TREE_A_01, TREE_A_02, TREE_A_03, EDGE01, EDGE02}},
                              {"impact_hole", {HOLE, GROUND_CRUMBLING}}};
    for (const Impact& impact : impacts) {
        // This reference is good for one pass only, since the next emplace_back may move the
        // records.
        auto& record = manager.m_ImpactEffects.emplace_back(Effect(theme, impact.effect));
        for (const eTileType tile : impact.tiles)
            record.themedTiles.push_back({.theme = theme, .tileType = tile});
    }
}

void AddTheme(cEffectsManager& manager, Object& holders, eEnvironmentThemes theme) {
    Material::Register(fmt::format("SkyboxMaterials/Background_Sky_{}", LowerEnumName(theme)),
                       EffectName(theme, "sky"));
    // The fields are filled by position. The lambda holds the theme by value, as the template may
    // run it after this function has returned.
    manager.m_ThemeEffects.push_back({theme, AddRiderEffects(holders, theme),
                                      Template("Weather", [theme](Object& object) { BuildWeather(object, theme); }),
                                      Effect(theme, "jump_weather"),
                                      Material::Load(EffectName(theme, "blister_card"))});
    AddImpacts(manager, theme);
}

} // namespace

void BuildEffectsScene() {
    auto& manager = Object::Create("EffectsManager").Add<cEffectsManager>();
    manager.m_OnFireEffect = Template("OnFire", BuildOnFire);
    manager.m_BlisterBoxPlastic = Material::Load("effects/common/blister_plastic");
    manager.m_DefaultImpactEffect = ModelTemplate("effects/common/impact");
    // These go by basic tile type and name no theme, so they are added once, outside the loop.
    manager.m_ImpactEffects.push_back({ModelTemplate("effects/common/impact_metal"),
                                       {{.basicTileType = eBasicTileType::GRIND_RAIL},
                                        {.basicTileType = eBasicTileType::RAMP},
                                        {.basicTileType = eBasicTileType::GATE}}});

    Object& holders = manager.GetObject().AddChild("RiderEffects");
    for (const eEnvironmentThemes theme : ALL_THEMES)
        AddTheme(manager, holders, theme);
}
