#pragma once

#include "engine/core/Template.h"
#include "game/course/TileTypes.h"
#include "game/course/eEnvironmentThemes.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

/// The super jump's scenery and geometry: a runway from x = 0 towards -x, the ramp at its end, the landing field far
/// below, and clouds. Everything is built once for each theme, from the course's own tiles, and moved about.
/// A distance is |x|.
class cRampGeneration final : public engine::Component {
public:
    struct sTreeOffset {
        eEnvironmentThemes m_Theme = eEnvironmentThemes::EMPTY;
        float m_Offset = 0;
    };

    /// A row's centre tile, which lights up under a rider of the `CGI` theme.
    class cGlowTiles {
    public:
        explicit cGlowTiles(engine::Object& tile);

        /// Lights the tile once a rider at `x` has reached it.
        void Check(int x);
        /// The same, for the tiles from `landX` on.
        void Check(int x, int landX);
        void UpdatePosition();
        void UpdateRenderer(bool force);
        void Reset();

    private:
        engine::Ref<engine::Object> m_Tile;
        engine::Ref<engine::MeshRenderer> m_UpdatingRenderer;
        int m_nPositionX = 0;
        bool m_bLit = false;
        /// The blend towards the highlight, 0 to 1.
        float m_fUpdatingRenderersTimer = 0;
    };

    static constexpr const char* m_TileHolderName = "Tile Holder";
    static constexpr int m_CloudPoolSize = 8;

    /// Builds everything anew, in the course's present theme.
    void Initialize();
    void RemoveAllTiles();

    // Geometry

    float GetRunwayEndDistance() const { return static_cast<float>(m_RunwayLength) - 0.5f; }
    float GetRampEndDistance() const { return static_cast<float>(m_RunwayLength + m_RampLength) - 0.5f; }
    /// 0 at the ramp's foot and 1 at its lip, and on beyond both.
    float GetRampProgress(float distance) const;
    /// Keeps rising beyond the lip.
    float GetRampHeight(float distance) const;

    // The take-off

    void DisplayJumpPhase();
    /// Draws the ends of the rating zones for this jump, and paints them on the ramp.
    void UpdateRampZones();
    void UpdateRampShaderFill(float distance);

    // The flight and the landing

    void TickClouds();
    void HideClouds();
    /// Lays the landing field out around `x`.
    void DisplayLandingPhase(float x);
    /// Keeps the field's front ahead of `x`, with the rows left behind.
    void TickLandingPhase(float x);
    void HideAllTiles();

    void CheckForTileLightup(int posX);
    void UpdateAllGlowTileRenderers();
    /// From now on only the tiles from `x` on light up.
    void OnLand(float x);

    // Trees that pass below the camera

    void TickTrickTrees();
    void TickMoveTreesOut(float speed);
    engine::Object& GetNextTree();
    void ShufflePoolSimple();

    static eTileType GetRandomDecoType();
    static eTileType GetRandomTree();

    // Set in the scene; lengths and widths in tiles

    int m_GeneralWidth = 5;
    /// Off-piste tiles on each side.
    int m_OuterTiles = 5;
    int m_RunwayAltitude = 0;
    int m_RunwayLength = 16;
    int m_RampLength = 5;
    /// Rise for each tile of the ramp.
    float m_RampIncrease = 0.5f;
    float m_RampAngle = 30;
    int m_LandingAltitude = -20;
    int m_LandingLeadingTiles = 20;
    int m_LandingTrailingTiles = 10;
    /// A deck three units long, from its origin towards -x, and three wide.
    engine::Template m_SuperRampModel;
    std::shared_ptr<engine::Material> m_RampMaterial;
    std::vector<sTreeOffset> m_TreeOffsets;
    engine::Vec2 m_CloudSpawnTimeMinMax{0.8f, 2};
    engine::Vec2 m_CloudSpeedMinMax{0.75f, 1.5f};
    engine::Vec2 m_CloudScaleMinMax{0.3f, 1.2f};

    // Where the two lower ratings end, as shares of the ramp
    float m_fLowestZoneEnd = 0.33f;
    float m_fMiddleZoneEnd = 0.66f;

private:
    using Pool = std::vector<engine::Ref<engine::Object>>;

    static constexpr int m_TreePoolSize = 16;

    void OnCreate() override;
    void OnStart() override;

    // cRampGeneration_Building.cpp
    void CreateTileHolder();
    void InitializeRowPool();
    engine::Object& GenerateRow(int id);
    void HangCloudsOver(engine::Object& row);
    void GenerateSuperRamp();
    void InitializeTreePool();
    engine::Object& GenerateTree();
    void InitializeTreeOffset();
    void InitializeCloudPool();
    engine::Object& GenerateRandomCloud();

    engine::Object& GetNextRow();
    engine::Object& GetNextCloud();
    void PlaceRow(int x, int altitude);
    void SpawnCloud(engine::Vec3 cameraVelocity);
    void UpdateAllGlowTilePositions();
    void ResetAllGlowTiles();

    engine::Ref<engine::Object> m_TileHolder;
    engine::Ref<engine::Object> m_SuperRamp;
    int m_RampShaderValueId = -1;

    Pool m_RowPool;
    int m_RowPoolIndex = 0;
    int m_RowPoolSize = 0;
    int m_LastPlacedLandingRowX = 0;

    Pool m_TreePool;
    int m_TreePoolIndex = 0;
    int m_LastPlacedTreeX = 0;
    float m_TreeVerticalOffset = 0;

    Pool m_CloudPool;
    std::vector<float> m_CloudSpeedPool;
    int m_CloudPoolIndex = 0;
    float m_CloudSpawnTimer = 0;

    bool m_bGlowTileCharacter = false;
    /// Empty unless `m_bGlowTileCharacter`.
    std::vector<cGlowTiles> m_GlowTileList;
    int m_nLastGlowCheckPositionX = 0;
    /// 0 until the rider has landed.
    int m_nGlowLandedPositionX = 0;
};
