/*
 * Looks up effects by theme and builds the pools for the theme that the mountain manager has at
 * that moment. The getters read the theme on each call, while the pools stay as built until
 * UpdateEffectPools runs again, so that call has to follow a change of theme. Impacts are routed
 * through two maps of pointers to pools, in which several keys can share one pool.
 */
#include "game/course/cEffectsManager.h"

#include "engine/core/EnumName.h"
#include "game/course/cEffectsHolder.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cMasterManager.h"

#include <stdexcept>

using namespace engine;

namespace {

constexpr int THEMED_IMPACT_COPIES = 3;
constexpr bool STOPS_ON_DROP = true;
// A dropped copy goes on emitting, as DropEffect then leaves its particle systems alone.
constexpr bool PLAYS_OUT = false;

template <typename Key, typename Value>
void AddOnce(std::map<Key, Value>& map, Key key, const Value& value) {
    // The map keeps the first entry and reports the second, so a duplicate stops the setup instead
    // of being settled by list order.
    if (!map.emplace(key, value).second)
        throw std::logic_error("Effects are given twice for " + EnumName(key));
}

} // namespace

void cEffectsManager::OnCreate() {
    Hub()->m_EffectsManager = this;
    for (const ThemeEffects& effects : m_ThemeEffects)
        AddOnce(m_ThemeEffectsDictionary, effects.theme, effects);
}

const cEffectsManager::ThemeEffects& cEffectsManager::CurrentThemeEffects() const {
    // A theme that the scene does not list throws std::out_of_range here.
    return m_ThemeEffectsDictionary.at(Hub()->m_MountainManager->m_CurrentTheme);
}

Template cEffectsManager::GetCharacterTrailEffect() const {
    return CurrentThemeEffects().characterEffects->m_Effect_Trail;
}

Template cEffectsManager::GetCharacterWakeEffect() const {
    return CurrentThemeEffects().characterEffects->m_Effect_Wake;
}

Template cEffectsManager::GetCharacterGrindEffect() const {
    return CurrentThemeEffects().characterEffects->m_Effect_Grind;
}

Template cEffectsManager::GetCharacterLandingEffect() const {
    return CurrentThemeEffects().characterEffects->m_Effect_Landing;
}

Template cEffectsManager::GetCharacterSpeedlineEffect() const {
    return CurrentThemeEffects().characterEffects->m_Effect_Speedlines;
}

Template cEffectsManager::GetCharacterContrailEffect() const {
    return CurrentThemeEffects().characterEffects->m_Effect_Contrails;
}

Template cEffectsManager::GetEnvironmentEffect() const {
    return CurrentThemeEffects().environmentEffects;
}

Template cEffectsManager::GetJumpEnvironmentEffect() const {
    return CurrentThemeEffects().jumpEnvironmentEffects;
}

std::shared_ptr<Material> cEffectsManager::GetBlisterBoxMaterial(eEnvironmentThemes theme) const {
    return m_ThemeEffectsDictionary.at(theme).blisterBoxMaterial;
}

void cEffectsManager::UpdateEffectPools() {
    // The objects go first, while the pools still know them. The maps are emptied along with the
    // deque, as their pointers would dangle once it is cleared.
    ForEachPool(&cEffectPooling::DestroyThis);
    m_CurrentImpactEffects.clear();
    m_MountainBasicTileImpactEffects.clear();
    m_MountainTileImpactEffects.clear();

    m_TrailEffects.Init(6, GetObject(), GetCharacterTrailEffect(), STOPS_ON_DROP);
    m_WakeEffects.Init(12, GetObject(), GetCharacterWakeEffect(), PLAYS_OUT);
    m_GrindEffects.Init(2, GetObject(), GetCharacterGrindEffect(), STOPS_ON_DROP);
    m_LandingEffects.Init(2, GetObject(), GetCharacterLandingEffect(), PLAYS_OUT);
    m_SpeedlineEffects.Init(1, GetObject(), GetCharacterSpeedlineEffect(), PLAYS_OUT);
    m_ContrailEffects.Init(1, GetObject(), GetCharacterContrailEffect(), PLAYS_OUT);
    m_DefaultImpactEffects.Init(4, GetObject(), m_DefaultImpactEffect, PLAYS_OUT);
    for (const ImpactEffects& record : m_ImpactEffects)
        BuildImpactPool(record);
}

void cEffectsManager::BuildImpactPool(const ImpactEffects& record) {
    cEffectPooling* pool = nullptr;
    for (const ThemeTileTypes& use : record.themedTiles) {
        if (use.theme != eEnvironmentThemes::EMPTY && use.theme != Hub()->m_MountainManager->m_CurrentTheme)
            continue;
        // Made at the first use that fits the theme, so a record without one costs no copies. A
        // record with two fitting uses and one for another theme gets one pool of 3 copies and two
        // map entries.
        if (!pool) {
            pool = &m_CurrentImpactEffects.emplace_back();
            pool->Init(THEMED_IMPACT_COPIES, GetObject(), record.effectTemplate, PLAYS_OUT);
        }
        // A use for every theme and one for the current theme collide here if they name the same
        // tile, and throw.
        if (use.basicTileType != eBasicTileType::EMPTY)
            AddOnce(m_MountainBasicTileImpactEffects, use.basicTileType, pool);
        else
            AddOnce(m_MountainTileImpactEffects, use.tileType, pool);
    }
}

void cEffectsManager::CleanupAllEffects() {
    ForEachPool(&cEffectPooling::CleanupEffects);
}

void cEffectsManager::ForEachPool(void (cEffectPooling::*operation)()) {
    // A fixed pool that is missing from this list would be neither destroyed nor cleaned up.
    for (cEffectPooling* pool : {&m_TrailEffects, &m_WakeEffects, &m_GrindEffects, &m_LandingEffects,
                                 &m_SpeedlineEffects, &m_ContrailEffects, &m_DefaultImpactEffects})
        (pool->*operation)();
    for (cEffectPooling& pool : m_CurrentImpactEffects)
        (pool.*operation)();
}

void cEffectsManager::PlayImpactEffect(eTileType tileType, eBasicTileType basicTileType, Vec3 position) {
    cEffectPooling* pool = &m_DefaultImpactEffects;
    if (m_MountainTileImpactEffects.contains(tileType))
        pool = m_MountainTileImpactEffects.at(tileType);
    else if (m_MountainBasicTileImpactEffects.contains(basicTileType))
        pool = m_MountainBasicTileImpactEffects.at(basicTileType);
    // The copy has no parent, so it counts as free at once: the fourth impact in a row on a themed
    // pool of 3 restarts the copy of the first.
    pool->DropNewEffect(position);
}
