// Coloured cubes under the course, for seeing what the generator has planned. All off in the shipped scene.
#include "game/course/cMountainManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

using namespace engine;

namespace {

// The two depths differ so that both kinds of marker can be shown under one cell, with the
// reservation cube above the section cube.
constexpr float RESERVATION_MARKER_DEPTH = 2.0f;
constexpr float SECTION_MARKER_DEPTH = 4.0f;

void AddMarker(Object& course, Point3 cell, float depth, Color color) {
    Object& cube = AddModel(course, "props/course/marker_cube");
    cube.SetPosition(Vec3(cell) - depth * UP);
    cube.Get<MeshRenderer>()->OwnMaterial()->SetColor("_Color", color);
}

} // namespace

// Red marks obstacles, yellow what can be ridden, blue gates and drops. Green is everything else,
// plain ground and scenery included.
Color cMountainManager::TileTypeToEditorColor(eTileType type) {
    switch (GetBasicTileType(type)) {
    case eBasicTileType::STATIC_OBSTACLE:
        return {1, 0, 0};
    case eBasicTileType::GRIND_RAIL:
    case eBasicTileType::RAMP:
        return {1, 1, 0};
    case eBasicTileType::GATE:
    case eBasicTileType::STEPDOWN:
        return {0, 0, 1};
    default:
        return {0, 1, 0};
    }
}

void cMountainManager::EditorMarkerTiles(Point3 cell, eTileType type) const {
    if (m_bEditorReservedMarkerTiles)
        AddMarker(GetObject(), cell, RESERVATION_MARKER_DEPTH, TileTypeToEditorColor(type));
}

void cMountainManager::MarkSectionInEditor(Point3 cell) const {
    if (!m_bEditorStageMarkerTiles)
        return;
    // Both counts are converted before dividing, as integer division would give 0 for every
    // section but the last. Three sections come out as 0.33, 0.67 and 1, so the last one is white.
    const float grey = static_cast<float>(m_nCurrentLevelStage) / static_cast<float>(m_nLevelStageCount);
    AddMarker(GetObject(), cell, SECTION_MARKER_DEPTH, {grey, grey, grey});
}
