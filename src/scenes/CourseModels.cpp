/*
 * Ties each world's tiles and movers, and the pickups, to functions that build them from named
 * models. Registration stores a builder under the path that the mountain manager gives for a theme
 * and type, or for a pickup's type alone. A builder puts the model in place first, and then adds
 * the components that need its named children. Preparing a world goes through the same model names
 * ahead of time, so the two sides have to agree on them.
 */
#include "scenes/CourseModels.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/EnumName.h"
#include "engine/core/Resources.h"
#include "engine/render/Model.h"
#include "engine/text/WorldText.h"
#include "game/course/MembersOf.h"
#include "game/course/cGroundCrumbling.h"
#include "game/course/cHoleSideHolder.h"
#include "game/course/cMountainManager.h"
#include "game/course/cSkier.h"
#include "game/course/cSledger.h"
#include "game/course/cSponsorGate.h"
#include "game/progression/cPremiumPickup.h"
#include "ui/quality/cDisableOnQuality.h"

using namespace engine;

namespace {

// For the snow theme, "crumble" gives "effects/snow/crumble": effects have a root of their own,
// beside the "themes" one of WorldModel.
std::string WorldEffect(eEnvironmentThemes theme, std::string_view effect) {
    return fmt::format("effects/{}/{}", LowerEnumName(theme), effect);
}

void AddHoleSides(Object& tile) {
    auto& sides = tile.Add<cHoleSideHolder>();
    sides.m_Leftside = tile.FindChild("side_left");
    sides.m_Rightside = tile.FindChild("side_right");
}

void AddGate(Object& arch, eEnvironmentThemes theme) {
    // The gate's model must bring children named "effects" and "icons", as both are used without a
    // test.
    AddModel(*arch.FindChild("effects"), WorldEffect(theme, "gate_burst"));
    auto& gate = arch.Add<cSponsorGate>();
    gate.m_IconAnimation = arch.FindChild("icons")->Get<ClipPlayer>();
    gate.m_3dText = arch.GetAllInChildren<WorldText>();
}

/// The clouds drifting round the summit and over the far peaks are scenery alone, and the lowest level goes without.
void ShedCloudsOnLow(Object& object) {
    if (object.Name() == "cloud" || object.Name() == "drift") {
        object.Add<cDisableOnQuality>().m_bDisableOnLow = true;
        // The search ends at a match, so a "drift" inside a "cloud" gets no component of its own.
        return;
    }
    for (Object* child : object.Children())
        ShedCloudsOnLow(*child);
}

void BuildTile(Object& tile, eEnvironmentThemes theme, eTileType type) {
    // Has to come first: the branches below look up children by names that the model brings.
    BuildModel(tile, WorldModel(theme, LowerEnumName(type)));
    if (type == eTileType::CLOUD_01 || type == eTileType::CLOUD_02 || type == eTileType::DISTANCE_MOUNTAINS) {
        ShedCloudsOnLow(tile);
    } else if (type == eTileType::HOLE) {
        AddHoleSides(tile);
    } else if (type == eTileType::GROUND_CRUMBLING) {
        AddHoleSides(tile);
        BuildModel(*tile.FindChild("effects"), WorldEffect(theme, "crumble"));
        tile.Add<cGroundCrumbling>();
    } else if (cMountainManager::GetBasicTileType(type) == eBasicTileType::GATE) {
        AddGate(tile, theme);
    }
}

void BuildMover(Object& mover, eEnvironmentThemes theme, eDynamicTileType type) {
    // Models are y-up, and a mover's own object has z up.
    AddModel(mover, WorldModel(theme, LowerEnumName(type))).SetLocalEuler({90, 0, 0});
    // Every type but SKIER becomes a sledger, so a further kind of mover needs a branch here.
    if (type == eDynamicTileType::SKIER)
        mover.Add<cSkier>().m_RotationAnimationCurve = {{0, 0}, {1, 1}};
    else
        mover.Add<cSledger>();
}

void RegisterWorld(eEnvironmentThemes theme) {
    for (const eTileType type : MembersOf<eTileType>())
        Resources::Register(cMountainManager::ResourcePath(theme, type),
                            [=](Object& tile) { BuildTile(tile, theme, type); });
    for (const eDynamicTileType type : MembersOf<eDynamicTileType>())
        Resources::Register(cMountainManager::ResourcePath(theme, type),
                            [=](Object& mover) { BuildMover(mover, theme, type); });
}

/// All but two are markers with nothing to see.
void BuildPickup(Object& pickup, ePickupTileType type) {
    if (type == ePickupTileType::GEM) {
        BuildModel(pickup, "props/course/gem_pickup");
    } else if (type == ePickupTileType::PREMIUM) {
        BuildModel(pickup, "props/course/premium_pickup");
        // The pack and the holder are children of the model just built, hence the order.
        auto& premium = pickup.Add<cPremiumPickup>();
        premium.m_BlisterBox = pickup.FindChild("pack");
        premium.m_CharacterHolder = pickup.FindChild("holder");
    }
}

} // namespace

std::string WorldModel(eEnvironmentThemes theme, std::string_view model) {
    return fmt::format("themes/{}/{}", LowerEnumName(theme), model);
}

void PrepareWorldModels(eEnvironmentThemes theme) {
    for (const eTileType type : MembersOf<eTileType>())
        PrepareModel(WorldModel(theme, LowerEnumName(type)));
    for (const eDynamicTileType type : MembersOf<eDynamicTileType>())
        PrepareModel(WorldModel(theme, LowerEnumName(type)));
    // The helicopter and the two effects belong to no enum, so the loops above miss them. An
    // effect newly used by a tile has to be added here by hand to be prepared as well.
    PrepareModel(WorldModel(theme, "helicopter"));
    PrepareModel(WorldEffect(theme, "gate_burst"));
    PrepareModel(WorldEffect(theme, "crumble"));
}

void RegisterCourseModels() {
    for (const eEnvironmentThemes theme : ALL_THEMES)
        RegisterWorld(theme);
    for (const ePickupTileType type : MembersOf<ePickupTileType>())
        Resources::Register(cMountainManager::ResourcePath(type), [=](Object& pickup) { BuildPickup(pickup, type); });
}
