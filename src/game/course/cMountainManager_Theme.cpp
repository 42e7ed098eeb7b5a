// Dressing the mountain as one of the worlds.
#include "game/course/cMountainManager.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Sky.h"
#include "game/course/GroundGlow.h"
#include "game/course/MembersOf.h"
#include "game/course/cDynamicObstacle.h"
#include "game/course/cEffectsManager.h"
#include "game/course/cMountainIntro.h"
#include "game/flow/cGameStartManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/ride/cJumpManager.h"

#include <utility>

using namespace engine;

namespace {

using eAmbient = cAudioManager::eAmbient;

eAmbient AmbienceOf(eEnvironmentThemes theme) {
    switch (theme) {
    case eEnvironmentThemes::CGI:
        return eAmbient::MOUNTAIN_WIND_CGI;
    case eEnvironmentThemes::TOY:
    case eEnvironmentThemes::CIRCUS:
        return eAmbient::MOUNTAIN_WIND_TOY;
    case eEnvironmentThemes::WONDERLAND:
    case eEnvironmentThemes::EASTER:
        return eAmbient::MOUNTAIN_WIND_WONDERLAND;
    case eEnvironmentThemes::WESTERN:
    case eEnvironmentThemes::PIRATE:
        return eAmbient::MOUNTAIN_WIND_WESTERN;
    case eEnvironmentThemes::UNDERWATER:
        return eAmbient::MOUNTAIN_WIND_UNDERWATER;
    // Themes without a case above share the snow wind.
    default:
        return eAmbient::MOUNTAIN_WIND_SNOW;
    }
}

// The theme's name is used twice: TOY with the model basic_cube gives
// Environment/toy_world/toy_basic_cube.
std::string WorldPath(eEnvironmentThemes theme, const std::string& model) {
    return fmt::format("Environment/{0}_world/{0}_{1}", LowerEnumName(theme), model);
}

template <typename Type>
void LoadModels(std::map<Type, Template>& models, eEnvironmentThemes theme) {
    // Each listed type is assigned anew, so its model from the last theme is replaced.
    for (const Type type : MembersOf<Type>())
        models[type] = Resources::Load(cMountainManager::ResourcePath(theme, type));
}

} // namespace

std::string cMountainManager::ResourcePath(eEnvironmentThemes theme, eTileType type) {
    return WorldPath(theme, LowerEnumName(type));
}

std::string cMountainManager::ResourcePath(eEnvironmentThemes theme, eDynamicTileType type) {
    return WorldPath(theme, LowerEnumName(type));
}

// The path takes no theme, so a pickup has the same model in each world, and RemoveLoadedTheme
// does not destroy the pickup stacks.
std::string cMountainManager::ResourcePath(ePickupTileType type) {
    return "Pickups/pickup_" + LowerEnumName(type);
}

void cMountainManager::UpdateTheme() {
    LoadThemeFromResources();
}

void cMountainManager::LoadThemeFromResources() {
    m_CurrentTheme = m_DebugThemeOverride != eEnvironmentThemes::EMPTY
                         ? m_DebugThemeOverride
                         : Hub()->m_CharacterManager->GetEquippedCharacterTheme();
    // Nothing is rebuilt for a theme that is already loaded, so its pools are kept.
    if (m_CurrentTheme == m_LoadedTheme)
        return;

    RemoveLoadedTheme();
    LoadModels(m_TileModels, m_CurrentTheme);
    LoadModels(m_DynamicTileModels, m_CurrentTheme);
    Sky::Set(Material::Load("SkyboxMaterials/Background_Sky_" + LowerEnumName(m_CurrentTheme)));
    m_LoadedTheme = m_CurrentTheme;
    Log::Info("Loaded Theme: {} From Resources", EnumName(m_LoadedTheme));

    // The stacks are filled after both model maps, because new tiles are instantiated from the
    // loaded models.
    PopulateStacks();
    Hub()->m_EffectsManager->UpdateEffectPools();
    m_CurrentAmbience = AmbienceOf(m_CurrentTheme);
    // The queued renderers belong to tiles of the theme just removed, and UpdateGroundRenderers
    // would still write to them. Both lists are indexed together, so they are cleared together.
    m_UpdatingRenderers.clear();
    m_UpdatingRenderersTimers.clear();

    Hub()->m_JumpManager->RemoveAndRegenerate();
    Hub()->m_GameStartManager->GeneratePlatform();
    m_Intro->ReloadHelicopter();
}

void cMountainManager::RemoveLoadedTheme() {
    if (m_LoadedTheme == eEnvironmentThemes::EMPTY)
        return;
    // Tiles on the course go back to the stacks first, so that destroying the stacks below reaches
    // them too.
    PushActiveTilesBackToStacks();
    // The rest of a half-built row would be made of the new theme's tiles, alone on the emptied course.
    m_bGeneratingRowInProgress = false;

    // The exchange empties the member before the objects are destroyed, so it holds no tile whose
    // object is gone.
    for (const auto& [type, stack] : std::exchange(m_ObjectStacks, {}))
        for (const cTile& tile : stack)
            tile.m_Transform->Destroy();
    for (const auto& [type, stack] : std::exchange(m_DynamicObjectStacks, {}))
        for (const cDynamicTile& tile : stack)
            tile.m_DynamicObstacle->GetObject().Destroy();
}

// A type without a loaded model makes at() throw std::out_of_range.
Ref<Object> cMountainManager::InstantiateTileObject(eTileType type) const {
    return m_TileModels.at(type).Instantiate();
}

void cMountainManager::EnableGroundRenderer(const cTile& tile, bool lit) {
    const auto ground = m_TileGroundRenderers.find(tile.m_Transform.Get());
    if (ground == m_TileGroundRenderers.end())
        return;
    // Lighting starts at 0 and is raised by UpdateGroundRenderers, while going dark happens at
    // once. A tile with no known ground renderer has been skipped above.
    if (lit) {
        m_UpdatingRenderers.push_back(ground->second);
        m_UpdatingRenderersTimers.push_back(0);
    } else {
        GroundGlow::Apply(*ground->second, 0);
    }
}

void cMountainManager::UpdateGroundRenderers() {
    // Runs backwards, because erasing entry i shifts only the entries after it, and those have
    // been handled already.
    for (auto i = std::ssize(m_UpdatingRenderers) - 1; i >= 0; --i) {
        const auto renderer = m_UpdatingRenderers.begin() + i;
        const auto timer = m_UpdatingRenderersTimers.begin() + i;
        *timer = std::min(1.0f, *timer + GroundGlow::RATE * Time::Delta());
        // The clamp above makes the last value exactly 1, even when a step would go from 0.95 to
        // 1.05, so a finished tile rests at full glow when it leaves the lists.
        GroundGlow::Apply(**renderer, *timer);
        if (*timer >= 1) {
            m_UpdatingRenderers.erase(renderer);
            m_UpdatingRenderersTimers.erase(timer);
        }
    }
}
