/*
 * Builds the jump's objects under one holder, out of tiles supplied by the mountain manager.
 * Initialize first removes what an earlier build left, then makes the rows, the ramp, the trees
 * and the free clouds, and leaves each of them hidden until the display and spawn methods show it.
 * Rows also register their centre tiles for the glow and get clouds of their own, so the equipped
 * character's theme must be read before the first row is made.
 */
#include "game/ride/cRampGeneration.h"

#include "engine/core/Random.h"
#include "game/course/cMountainManager.h"
#include "game/course/cVector2Extensions.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"

using namespace engine;

namespace {

// One in so many
constexpr int DECORATION_ODDS = 20;
constexpr int ROW_EDGE_ODDS = 15;
constexpr int RAMP_EDGE_ODDS = 8;
constexpr int ROW_CLOUD_ODDS = 6;

/// The clouds that the rider sinks past hang over the rows, in layers.
constexpr int CLOUD_LAYERS = 8;
constexpr float CLOUD_LAYER_HEIGHT = 4;
constexpr Vec2 CLOUD_LIFT{4, 7};
/// To the far side of the piste, in units of its width.
constexpr Vec2 CLOUD_SETBACK{0.8f, 1.1f};
constexpr Vec3 ROW_CLOUD_ROTATION{28, -53, -33};
constexpr Vec3 CLOUD_ROTATION{37, -120, -50};
constexpr float CLOUD_SCALE = 0.5f;

constexpr float RAMP_MODEL_SIZE = 3;

bool OneIn(int odds) {
    return Random::Range(0, odds) == 0;
}

eTileType AnyOf(std::initializer_list<eTileType> types) {
    // The index relies on the integer range leaving out its upper end, and the list must not be
    // empty.
    return types.begin()[Random::Range(0, static_cast<int>(types.size()))];
}

eTileType RandomEdge(int oddsOfFirstKind) {
    return OneIn(oddsOfFirstKind) ? eTileType::EDGE01 : eTileType::EDGE02;
}

Object& AddTile(eTileType type, Object& parent, Vec3 position = Vec3(0)) {
    Object& tile = *Hub()->m_MountainManager->InstantiateTileObject(type);
    tile.SetParent(parent, Keep::LOCAL);
    tile.SetLocalPosition(position);
    tile.SetActive(true);
    return tile;
}

void DestroyAll(std::vector<Ref<Object>>& pool) {
    for (const Ref<Object>& object : pool)
        if (object)
            object->Destroy();
    pool.clear();
}

} // namespace

eTileType cRampGeneration::GetRandomDecoType() {
    return AnyOf({eTileType::SNOWPERSON, eTileType::TREE_A_01, eTileType::HOLE, eTileType::SNOWBALL});
}

eTileType cRampGeneration::GetRandomTree() {
    return AnyOf({eTileType::TREE_A_01, eTileType::TREE_A_02, eTileType::TREE_A_03});
}

void cRampGeneration::Initialize() {
    RemoveAllTiles();
    CreateTileHolder();
    InitializeRowPool();
    GenerateSuperRamp();
    InitializeTreePool();
    InitializeTreeOffset();
    InitializeCloudPool();
}

void cRampGeneration::RemoveAllTiles() {
    // The glow entries refer to tiles inside the rows, so they go before the rows do. The free
    // clouds are not removed here; InitializeCloudPool replaces them.
    m_GlowTileList.clear();
    DestroyAll(m_RowPool);
    DestroyAll(m_TreePool);
    if (m_SuperRamp)
        m_SuperRamp->Destroy();
    m_LastPlacedLandingRowX = 0;
}

void cRampGeneration::CreateTileHolder() {
    if (!m_TileHolder)
        m_TileHolder = GetObject().AddChild(m_TileHolderName);
}

void cRampGeneration::InitializeRowPool() {
    // One pool serves both the runway and the landing field, so it is sized for the longer of the
    // two: by default max(16, 20 + 10) = 30 rows.
    m_RowPoolSize = std::max(m_RunwayLength, m_LandingLeadingTiles + m_LandingTrailingTiles);
    m_RowPoolIndex = 0;
    m_bGlowTileCharacter = Hub()->m_CharacterManager->GetEquippedCharacterTheme() == eEnvironmentThemes::CGI;
    for (int id = 0; id < m_RowPoolSize; ++id) {
        Object& row = GenerateRow(id);
        row.SetActive(false);
        m_RowPool.emplace_back(row);
        HangCloudsOver(row);
    }
}

Object& cRampGeneration::GenerateRow(int id) {
    Object& row = m_TileHolder->AddChild(fmt::format("Row_holder_{}", id));
    // For a width of 5 this gives 3: edges at z = -3 and 3 with five piste tiles between them.
    // Decorations can replace only the tiles at -2 and 2, next to the edges, and the outer tiles
    // fill 4 to 8 on both sides.
    const int half = RoundToInt(static_cast<float>(m_GeneralWidth + 1) * 0.5f);
    for (int z = -half; z <= half; ++z) {
        eTileType type = std::abs(z) == half ? eTileType::EDGE01 : eTileType::GROUND;
        if (std::abs(z) == half - 1 && OneIn(DECORATION_ODDS))
            type = GetRandomDecoType();
        Object& tile = AddTile(type, row, {0, 0, z});
        if (z == 0 && m_bGlowTileCharacter)
            m_GlowTileList.emplace_back(tile);
    }
    for (int outer = 1; outer <= m_OuterTiles; ++outer)
        for (const int side : {-1, 1})
            AddTile(RandomEdge(ROW_EDGE_ODDS), row, {0, 0, side * (outer + half)});
    return row;
}

void cRampGeneration::HangCloudsOver(Object& row) {
    for (int layer = 0; layer < CLOUD_LAYERS; ++layer) {
        if (!OneIn(ROW_CLOUD_ODDS))
            continue;
        Object& cloud = GenerateRandomCloud();
        cloud.SetLocalEuler(ROW_CLOUD_ROTATION);
        cloud.SetParent(row, Keep::LOCAL);
        // Layer 0 hangs 4 to 7 above the row and layer 7 hangs 32 to 35 above it. Each layer is
        // drawn separately, so a row can have no cloud or several.
        const float height = CLOUD_LAYER_HEIGHT * static_cast<float>(layer) + cVector2Extensions::Random(CLOUD_LIFT);
        const float setback = static_cast<float>(m_GeneralWidth) * cVector2Extensions::Random(CLOUD_SETBACK);
        cloud.SetLocalPosition({0, height, -setback});
    }
}

void cRampGeneration::GenerateSuperRamp() {
    Object& holder = m_TileHolder->AddChild("SuperRampHolder");
    holder.SetActive(false);
    m_SuperRamp = holder;

    const auto length = static_cast<float>(m_RampLength);
    Object& ramp = m_SuperRampModel.Instantiate(holder);
    // A tile reaches half a unit to each side of its centre, so this starts the deck at the near
    // side of the holder's first tile, which is where GetRunwayEndDistance puts the ramp's foot.
    ramp.SetLocalPosition({0.5f, 0, 0});
    ramp.SetLocalEuler({0, 0, -m_RampAngle});
    // The deck is stretched to the slope's length, not its ground length, for a rise of half the
    // run: a length of 5 gives about 5.59, and dividing by the model's size turns that into a
    // scale of about 1.86.
    ramp.SetLocalScale(Vec3(std::hypot(length, length / 2), 1, m_GeneralWidth) / RAMP_MODEL_SIZE);

    const int halfWidth = m_GeneralWidth / 2;
    const int outermost = m_OuterTiles + halfWidth + 1;
    for (int z = -outermost; z <= outermost; ++z) {
        for (int x = 0; x > -m_RampLength; --x) {
            eTileType type = eTileType::GROUND;
            if (std::abs(z) > halfWidth)
                type = x == 0 ? eTileType::EDGE01 : RandomEdge(RAMP_EDGE_ODDS);
            AddTile(type, holder, {x, m_RunwayAltitude, z});
        }
    }
    // DisplayJumpPhase puts the holder at -m_RunwayLength, so this offset cancels it and the piece
    // has its origin at x = 0.
    AddTile(eTileType::RAMP_SIDES, holder, {m_RunwayLength, 0, 0}).SetLocalScale(Vec3(1));
}

void cRampGeneration::InitializeTreePool() {
    m_TreePoolIndex = 0;
    for (int i = 0; i < m_TreePoolSize; ++i)
        m_TreePool.emplace_back(GenerateTree());
}

Object& cRampGeneration::GenerateTree() {
    Object& tree = AddTile(GetRandomTree(), *m_TileHolder);
    tree.Rotate({0, -90, 0});
    // AddTile switches on what it makes, so the tree has to be hidden again until its turn comes.
    tree.SetActive(false);
    return tree;
}

void cRampGeneration::InitializeTreeOffset() {
    if (m_TreeOffsets.empty())
        return;
    const auto entry =
        std::ranges::find(m_TreeOffsets, Hub()->m_MountainManager->m_CurrentTheme, &sTreeOffset::m_Theme);
    // A theme that is not listed gets no offset. With an empty list the method has already
    // returned and the offset keeps its value.
    m_TreeVerticalOffset = entry == m_TreeOffsets.end() ? 0 : entry->m_Offset;
}

void cRampGeneration::InitializeCloudPool() {
    DestroyAll(m_CloudPool);
    for (int i = 0; i < m_CloudPoolSize; ++i)
        m_CloudPool.emplace_back(GenerateRandomCloud());
    HideClouds();
    m_CloudSpeedPool.resize(m_CloudPoolSize);
    // Speeds are matched to clouds by index and drawn once for each build, so a cloud keeps its
    // speed each time it is reused.
    for (float& speed : m_CloudSpeedPool)
        speed = cVector2Extensions::Random(m_CloudSpeedMinMax);
}

Object& cRampGeneration::GenerateRandomCloud() {
    Object& cloud = AddTile(AnyOf({eTileType::CLOUD_01, eTileType::CLOUD_02}), *m_TileHolder);
    cloud.SetLocalEuler(CLOUD_ROTATION);
    cloud.SetLocalScale(Vec3(CLOUD_SCALE * cVector2Extensions::Random(m_CloudScaleMinMax)));
    return cloud;
}
