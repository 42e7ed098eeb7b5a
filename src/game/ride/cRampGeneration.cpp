/*
 * Moves the ready-made rows, ramp, trees and clouds into place for the jump and works out the
 * ramp's height. Rows, trees and clouds each sit in a ring with its own index, so placing one
 * creates nothing and takes back the one handed out longest ago. The methods that lay out rows for
 * the run-up and the landing refresh the glow tiles' stored positions afterwards, because the
 * light-up tests compare those and not the live objects. The pools have to be filled by Initialize
 * before anything is placed.
 */
#include "game/ride/cRampGeneration.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/course/cVector2Extensions.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cDifficultyManager.h"
#include "game/flow/cMasterManager.h"

using namespace engine;

namespace {

/// The rider's height at the ramp's foot, and what the deck adds to it for each tile.
constexpr float RAMP_FOOT_HEIGHT = 0.2f;
constexpr float RAMP_DECK_RISE = 0.1f;

// Where a cloud or a tree appears: a depth in tiles, the rest in units of the camera's size.
constexpr float SCENERY_DEPTH = 20;
constexpr float CLOUD_DEPTH_SPREAD = 10;
constexpr float CLOUD_LEAD = 0.4f;
constexpr float CLOUD_LOWEST = -0.2f;
constexpr float CLOUD_HIGHEST = 0.4f;
constexpr float TREE_DROP = 1.2f;
constexpr float TREE_LEAD = 2;

// Hands out the objects in turn, whether or not they are still in view: with 8 clouds, the ninth
// request moves the first one again. An empty ring throws in at(), before the modulo could divide
// by zero.
Object& NextOf(const std::vector<Ref<Object>>& ring, int& index) {
    Object& next = *ring.at(index);
    index = (index + 1) % static_cast<int>(ring.size());
    return next;
}

void HideAll(const std::vector<Ref<Object>>& pool) {
    for (const Ref<Object>& object : pool)
        object->SetActive(false);
}

} // namespace

void cRampGeneration::OnCreate() {
    m_RampShaderValueId = PropertyId("_FillAmount");
}

void cRampGeneration::OnStart() {
    CreateTileHolder();
}

Object& cRampGeneration::GetNextRow() {
    return NextOf(m_RowPool, m_RowPoolIndex);
}

Object& cRampGeneration::GetNextTree() {
    return NextOf(m_TreePool, m_TreePoolIndex);
}

Object& cRampGeneration::GetNextCloud() {
    return NextOf(m_CloudPool, m_CloudPoolIndex);
}

// The ramp

float cRampGeneration::GetRampProgress(float distance) const {
    // By default the ramp runs from 15.5 to 20.5, so a distance of 18 gives 0.5 and a distance of
    // 0 gives -3.1. The ramp's length must not be 0, as it is the divisor.
    return (distance - GetRunwayEndDistance()) / (GetRampEndDistance() - GetRunwayEndDistance());
}

float cRampGeneration::GetRampHeight(float distance) const {
    if (distance < GetRunwayEndDistance())
        return 0;
    const auto length = static_cast<float>(m_RampLength);
    // By default the height goes from 0.2 to 5 * 0.1 + 0.5 * 5 = 3. Halfway up that gives 1.6, and
    // a progress of 1.5 gives 4.4.
    return LerpUnclamped(RAMP_FOOT_HEIGHT, length * RAMP_DECK_RISE + m_RampIncrease * length,
                         GetRampProgress(distance));
}

void cRampGeneration::UpdateRampZones() {
    const auto& settings = Hub()->m_DifficultyManager->GetCurrentLevelSettings();
    m_fLowestZoneEnd = settings.GetRampLowestZoneEnd();
    m_fMiddleZoneEnd = settings.GetRampMiddleZoneEnd();
    // The material gets the very values kept in the members, so the painted zones and the stored
    // limits agree.
    m_RampMaterial->SetFloat(PropertyId("_LowestZoneEnd"), m_fLowestZoneEnd);
    m_RampMaterial->SetFloat(PropertyId("_MiddleZoneEnd"), m_fMiddleZoneEnd);
}

void cRampGeneration::UpdateRampShaderFill(float distance) {
    // Progress is negative on the runway and exceeds 1 past the lip, so it is clamped to keep the
    // fill empty before the ramp and full after it.
    m_RampMaterial->SetFloat(m_RampShaderValueId, Clamp01(GetRampProgress(distance)));
}

// Rows

void cRampGeneration::PlaceRow(int x, int altitude) {
    Object& row = GetNextRow();
    row.SetLocalPosition({x, altitude, 0});
    row.SetActive(true);
}

void cRampGeneration::DisplayJumpPhase() {
    for (int i = 0; i < m_RunwayLength; ++i)
        PlaceRow(-i, m_RunwayAltitude);
    // The last row lies at 1 - m_RunwayLength, so the ramp takes the next tile: rows 0 to -15,
    // ramp at -16.
    m_SuperRamp->SetLocalPosition({-m_RunwayLength, m_RunwayAltitude, 0});
    m_SuperRamp->SetActive(true);
    m_nGlowLandedPositionX = 0;
    UpdateAllGlowTilePositions();
}

void cRampGeneration::DisplayLandingPhase(float x) {
    m_LastPlacedLandingRowX = ToInt(x) - m_LandingLeadingTiles;
    for (int rowX = ToInt(x) + m_LandingTrailingTiles; rowX >= m_LastPlacedLandingRowX; --rowX)
        PlaceRow(rowX, m_LandingAltitude);
    m_nGlowLandedPositionX = 0;
    UpdateAllGlowTilePositions();
}

void cRampGeneration::TickLandingPhase(float x) {
    const int rowX = ToInt(x) - m_LandingLeadingTiles;
    // The exchange stores the new front and returns the old one, so a row is placed only when the
    // front enters another tile. The rider moves towards -x, which is why the front is x minus the
    // leading tiles.
    if (rowX == std::exchange(m_LastPlacedLandingRowX, rowX))
        return;
    PlaceRow(rowX, m_LandingAltitude);
    UpdateAllGlowTilePositions();
}

void cRampGeneration::HideAllTiles() {
    HideAll(m_RowPool);
    HideAll(m_TreePool);
    if (m_SuperRamp)
        m_SuperRamp->SetActive(false);
    m_nLastGlowCheckPositionX = 0;
    m_LastPlacedLandingRowX = 0;
    ResetAllGlowTiles();
}

void cRampGeneration::ShufflePoolSimple() {
    for (Ref<Object>& row : m_RowPool)
        std::swap(row, m_RowPool.at(Random::Range(0, m_RowPoolSize)));
}

// Clouds and trees

void cRampGeneration::TickClouds() {
    const Vec3 cameraVelocity = Hub()->m_CameraManager->GetVelocity();
    m_CloudSpawnTimer = std::max(0.0f, m_CloudSpawnTimer - Time::Delta());
    if (m_CloudSpawnTimer == 0) {
        m_CloudSpawnTimer = cVector2Extensions::Random(m_CloudSpawnTimeMinMax);
        SpawnCloud(cameraVelocity);
    }

    // The direction has unit length, so each cloud's own speed alone sets its pace. Drift runs on
    // unscaled time and keeps going at full pace when game time is slowed, while the spawn timer
    // follows game time.
    const Vec3 drift = -Normalized(cameraVelocity) * Time::UnscaledDelta();
    for (size_t i = 0; i < m_CloudPool.size(); ++i)
        if (Object& cloud = *m_CloudPool[i]; cloud.IsActiveSelf())
            cloud.SetPosition(cloud.Position() + drift * m_CloudSpeedPool[i]);
}

void cRampGeneration::SpawnCloud(Vec3 cameraVelocity) {
    const Object& camera = Hub()->m_CameraManager->GetObject();
    const float size = Hub()->m_CameraManager->m_Camera->m_OrthoSize;
    const float depth = SCENERY_DEPTH + Random::Range(0.0f, CLOUD_DEPTH_SPREAD);
    const float lift = Random::Range(CLOUD_LOWEST * size, CLOUD_HIGHEST * size);

    Object& cloud = GetNextCloud();
    cloud.SetPosition(camera.Position() + camera.Forward() * depth + cameraVelocity * (CLOUD_LEAD * size) + UP * lift);
    cloud.SetActive(true);
}

void cRampGeneration::HideClouds() {
    HideAll(m_CloudPool);
}

void cRampGeneration::TickTrickTrees() {
    const Object& camera = Hub()->m_CameraManager->GetObject();
    const float size = Hub()->m_CameraManager->m_Camera->m_OrthoSize;
    // Truncating puts trees on whole coordinates, and a tree is placed only when the cell's x
    // changes, not on each call.
    const Vec3 cell = glm::trunc(camera.Position() - camera.Up() * size * TREE_DROP + camera.Forward() * SCENERY_DEPTH +
                                 camera.Right() * size * TREE_LEAD);
    if (ToInt(cell.x) == std::exchange(m_LastPlacedTreeX, ToInt(cell.x)))
        return;
    Object& tree = GetNextTree();
    tree.SetPosition(cell + UP * m_TreeVerticalOffset);
    tree.SetActive(true);
}

void cRampGeneration::TickMoveTreesOut(float speed) {
    for (const Ref<Object>& tree : m_TreePool)
        if (tree->IsActiveSelf())
            tree->SetPosition(tree->Position() + RIGHT * speed * Time::Delta());
}
