#include "scenes/CourseScene.h"

#include "engine/core/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "game/course/cMountainIntro.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/VantStore.h"
#include "game/progression/cVantStoreManager.h"
#include "game/ride/cPlayerController.h"
#include "scenes/CourseModels.h"
#include "scenes/RiderModels.h"
#include "ui/effects/cSharedMaterialTimeProperty.h"

using namespace engine;
using Vantor::Store::VantStore;

namespace {

/// The layer that the rider's lane marks stop at.
constexpr int COURSE_EDGE_LAYER = 10;
/// Seconds from one glint across the gems to the next; each takes about a quarter of a second.
constexpr float GEM_GLINT_PERIOD = 2;

/// The rider stands on the step at the helicopter's side.
constexpr Vec3 SEAT{0.95f, 0.05f + cMountainIntro::LANDING_HEIGHT, 0};

// The helicopter's way, from the cell that the rider lands on. The camera follows the rider over the ground, so the
// descent also carries the view from the far peaks to the summit.
constexpr Vec3 HIGH_WAYPOINT{-3.5f, 5.5f, -4.5f};
constexpr Vec3 LOW_WAYPOINT{-1.6f, 0.4f, -0.6f};
constexpr Vec3 LEAVE_WAYPOINT{-7, 6, 1};

Object& AddPoint(Object& parent, std::string name, Vec3 position) {
    Object& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(position);
    return point;
}

Object& AddEdgeCollider(Object& course, std::string name) {
    Object& edge = course.AddChild(std::move(name));
    edge.SetLayer(COURSE_EDGE_LAYER);
    // Wide enough for a rider between two lanes, and high enough for one in the air.
    edge.Add<BoxCollider>().m_Size = {1.5f, 6, 1.5f};
    return edge;
}

void BuildIntro(cMountainManager& mountain) {
    Object& root = mountain.GetObject().AddChild("MountainIntro");
    root.SetLocalPosition(Vec3(mountain.m_OffPisteSize + 1, 0, mountain.m_OffPisteSize + 1));

    auto& intro = root.Add<cMountainIntro>();
    intro.m_FlyDownTime = 1.7f;
    intro.m_HoverTime = 0.4f;
    intro.m_DropOffTime = 0.9f;
    intro.m_HeliHighWaypoint = AddPoint(root, "HighWaypoint", HIGH_WAYPOINT);
    intro.m_HeliLowWaypoint = AddPoint(root, "LowWaypoint", LOW_WAYPOINT);
    intro.m_HeliLeaveWaypoint = AddPoint(root, "LeaveWaypoint", LEAVE_WAYPOINT);
    intro.m_Helicopter = AddPoint(root, "Helicopter", HIGH_WAYPOINT);
    intro.m_PlayerHeliSeat = AddPoint(*intro.m_Helicopter, "Seat", SEAT);

    intro.m_HeliDescendCurve = {{0, 0, 2.2f, 2.2f}, {1, 1}};
    intro.m_HeliLeaveMovementCurve = {{0, 0}, {1, 1, 2.2f, 2.2f}};
    intro.m_PlayerJumpPositionCurve = Curve::Linear({{0, 0}, {1, 1}});
    // Negative is above the seat: a hop up, then a fall.
    intro.m_PlayerJumpHeightCurve = {{0, 0, -4.5f, -4.5f}, {1, 1, 6.5f, 6.5f}};

    for (const eEnvironmentThemes theme : ALL_THEMES)
        intro.m_ThemedHelicopters.push_back({theme, ModelTemplate(WorldModel(theme, "helicopter"))});
}

void BuildObstaclePatterns() {
    // A sledger, with clear snow ahead of it to gather speed on.
    cObstaclePatternManager::cObstaclePattern sledger;
    sledger.m_PatternType = cObstaclePatternManager::ePatternNames::SLEDGER;
    sledger.m_Pattern = {
        {eTileType::GROUND, eDynamicTileType::EMPTY, {0, 0, 0}},
        {eTileType::GROUND, eDynamicTileType::EMPTY, {-1, 0, 0}},
        {eTileType::GROUND, eDynamicTileType::EMPTY, {-2, 0, 0}},
        {eTileType::GROUND, eDynamicTileType::SLEDGER, {-3, 0, 0}},
    };
    Object::Create("ObstaclePatternManager").Add<cObstaclePatternManager>().m_ObstaclePatternsList = {sledger};
}

} // namespace

void BuildCourseScene() {
    RegisterCourseModels();
    BuildObstaclePatterns();

    Object& course = Object::Create("Mountain");
    auto& mountain = course.Add<cMountainManager>();
    // The tutorials' layouts need the rider to start at (9, 9), and the camera needs the window this wide.
    mountain.m_WalkableSize = 16;
    mountain.m_OffPisteSize = 8;
    mountain.m_MountainEdgeColliderLeft = AddEdgeCollider(course, "EdgeLeft");
    mountain.m_MountainEdgeColliderRight = AddEdgeCollider(course, "EdgeRight");
    BuildIntro(mountain);

    // The gems on the course catch the light all at once, now and then.
    course.Add<cSharedMaterialTimeProperty>().m_SharedMaterials.push_back(
        {.m_SharedMaterial = Material::Load("props/course/gem"), .m_Name = "Gem", .m_TimeMax = GEM_GLINT_PERIOD});
}

void PrepareEquippedRider() {
    const auto& store = *Hub()->m_StoreManager();
    const std::string equipped = store.GetEquippedItem(VantStore::CHARACTERS_CATEGORY.m_Name);
    const auto roster = RiderModels::Roster();
    // Without one that is owned, the title falls back on the starter, as the character manager will.
    const auto found = std::ranges::find(roster, equipped, &RiderModels::sRider::m_StoreItemId);
    const bool owned = found != roster.end() && store.GetItemBalance(equipped) > 0;
    const RiderModels::sRider& rider = owned ? *found : roster.front();
    RiderModels::PrepareRider(rider.m_StoreItemId);
    PrepareWorldModels(rider.m_Theme);
}

void WireCourseScene() {
    Object::Find<cMountainIntro>(Inactive::INCLUDE)->m_Player = Object::Find<cPlayerController>(Inactive::INCLUDE);
}
