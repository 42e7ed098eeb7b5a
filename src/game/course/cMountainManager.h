#pragma once

#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Rect.h"
#include "game/course/Point2.h"
#include "game/course/Point3.h"
#include "game/course/TileTypes.h"
#include "game/course/cObstaclePatternManager.h"
#include "game/course/cReservationLayer.h"
#include "game/course/cSlotLayer.h"
#include "game/course/eEnvironmentThemes.h"
#include "game/flow/ITweakable.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cDifficultyManager.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class ClipPlayer;
class MeshRenderer;
class WorldText;
} // namespace engine

class cDynamicObstacle;
class cGameManager;
class cInGameItemCollect;
class cMountainIntro;
class cPlayerController;
class cPremiumPickup;
class cSponsorGate;
class cTrigger;
class cUIGateDirectionIcon;

/// The course generator: builds the mountain ahead of the rider and answers every question about it.
///
/// A cell is a whole (x, 0, z), one unit wide, with its top at y = 0. The rider steps along +z ("right") or +x
/// ("left"), and each step starts one row. A row begins at the course's front corner and runs back across the rider's
/// way: first `m_WalkableSize` cells of piste, then `m_OffPisteSize` of scenery. Nothing is built where x or z is less
/// than `m_OffPisteSize`.
///
/// Only a square window of cells exists at a time. It is a ring buffer, three layers deep (tiles, moving obstacles,
/// pickups), so building a cell sends the one a window's width behind it back to the pools. Whatever spans several
/// cells is first written into the reservation layers, which the rows then realise. Every model is a child of this
/// component's object, and its record is either on the course or in its pool, never both.
class cMountainManager final : public engine::Component, public ITweakable {
public:
    enum class eMountainTutorials { NONE, INTRO_OBSTACLES, INTRO_POINTS, PREMIUM_PICKUP, GATE };

    /// A model and what it is. A default record stands for an empty slot.
    struct cTile {
        engine::Ref<engine::Object> m_Transform;
        eTileType m_TileType = eTileType::EMPTY;
    };
    struct cDynamicTile {
        engine::Ref<cDynamicObstacle> m_DynamicObstacle;
        eDynamicTileType m_TileType = eDynamicTileType::EMPTY;
    };
    struct cPickupTile {
        engine::Ref<engine::Object> m_Pickup;
        ePickupTileType m_TileType = ePickupTileType::EMPTY;
    };

    static constexpr Point3 VECTOR_000{0, 0, 0}; ///< Also stands for no position.
    static constexpr Point3 VECTOR_001{0, 0, 1};
    static constexpr Point3 VECTOR_100{1, 0, 0};
    static constexpr Point3 VECTOR_101{1, 0, 1};
    static constexpr Point3 VECTOR_m101{-1, 0, 1};
    static constexpr Point3 VECTOR_102{1, 0, 2};
    static constexpr Point3 VECTOR_201{2, 0, 1};

    // The grid

    static eBasicTileType GetBasicTileType(eTileType type);
    /// The way the rider enters, and leaves, a piece of rail or a ramp.
    static Point3 EntryDirection(eTileType piece);
    static Point3 ExitDirection(eTileType piece);

    Point2 MountainDictionaryIdFromWorldPosition(Point3 cell) const;
    /// The tile in the cell's slot, whichever cell that slot now stands for.
    eTileType GetTileTypeAtWorldPosition(Point3 cell) const;
    /// The zone of its cell that something is in, from its coordinate along its direction of travel.
    eTileLocation GetTileLocation(float coordinate) const;

    // Themes

    /// Where a world keeps the model of a tile or of a moving obstacle, and where the pickups are.
    static std::string ResourcePath(eEnvironmentThemes theme, eTileType type);
    static std::string ResourcePath(eEnvironmentThemes theme, eDynamicTileType type);
    static std::string ResourcePath(ePickupTileType type);

    /// Loads the equipped character's theme, unless it is loaded. A change empties the course and destroys its models.
    void UpdateTheme();
    void LoadThemeFromResources();
    /// A free copy of the loaded theme's model: it has no parent and belongs to no pool.
    engine::Ref<engine::Object> InstantiateTileObject(eTileType type) const;

    // Pools

    /// Tile and obstacle pools grow when they run out. Pickup pools do not.
    cTile PopMountainTile(eTileType type);
    cDynamicTile PopDynamicTile(eDynamicTileType type);
    cPickupTile PopPickupTile(ePickupTileType type);
    void PushMountainTile(const cTile& tile);
    void PushDynamicTile(const cDynamicTile& tile);
    void PushPickupTile(const cPickupTile& tile);
    /// Takes back an obstacle that is listed in `m_RemovingDynamicObstacles`.
    void PushDynamicTile(const cDynamicObstacle& obstacle);
    void PushActiveTilesBackToStacks();

    // A stage

    /// Chooses the tutorial, resets the course and calls the helicopter.
    void StartNewLevel();
    void ResetMountain();
    void StartIntro();
    /// Clears the hazards around a crashed rider, and every moving obstacle.
    void ContinueMountain();
    void RemovePremiumPickupTile();
    eMountainTutorials ShouldPlayTutorial() const;
    /// The course is showing and is one of the two that a new player rides first.
    bool IntroTutorialActive() const;
    /// The same, showing or not.
    bool IsIntroTutorial() const;

    void RegisterForTweakablesUpdate() override;
    void UpdateTweakables() override;

    // The rider

    /// The rider has taken a step: starts the row for it, and deals with whatever lies on the rider's cell.
    void GenerateNewRow(Point3 direction);
    void RegisterNewPlayerPosition(Point3 cell);
    eTileType GetTileTypeAtPlayerPosition() const;
    eDynamicTileType GetDynamicTileTypeAtPlayerPosition() const;
    /// Knocks over the moving obstacle on the rider's cell.
    void HitEnemyAtPlayerPosition();
    /// After a stage's last drop, leads to the super jump.
    void PlayerLandedFollowingStageDrop();
    /// From the rider to the current gate.
    engine::Vec3 GetGateDirection() const;
    /// The first success cell of every gate that can still be passed, built or reserved ahead of the rows. The one
    /// that the arrow and the miss check follow is `m_GateFirstSuccessTile`.
    std::vector<Point3> LiveGates() const;

    // Triggers and moving obstacles

    /// Lists a trigger, which its owner must remove before it goes away. Listing it twice lists it once.
    void AddTrigger(cTrigger& trigger);
    void RemoveTrigger(const cTrigger& trigger);
    void CheckTriggers(Point3 riderCell);
    /// Moves the obstacle's record to its new cell. False when it crashed there, or left the course.
    bool TryMoveDynamicObstacle(cDynamicObstacle& obstacle);

    // Building cells

    void SpawnNewTile(Point3 cell);
    eBasicTileType DecideBasicTileTypeToSpawn() const;
    /// May reserve a whole structure that starts at the cell.
    eTileType DecideTileTypeToSpawn(eBasicTileType basicType, Point3 cell);
    static bool Chance(float percent);
    static eTileType RandomTreeType();

    // Reservations. The placers answer the tile that the deciding cell becomes.

    eTileType PlaceObstaclePattern(cObstaclePatternManager::ePatternNames patternType, Point3 cell);
    eTileType PlaceSkier(Point3 cell);
    eTileType PlaceGrindrail(Point3 cell);
    eTileType PlaceTallGrindrail(Point3 cell);
    eTileType PlaceRamp(Point3 cell);
    bool TryReserveGate(Point3 cell);
    bool TryReservePremiumPickup(Point3 rowStart);
    bool TryReserveGemPickup(Point3 rowStart);
    /// Puts an obstacle straight ahead of a rider who has not turned for a while.
    bool TryReserveLaneBlocker();
    bool TryReserveStageDrop(Point3 base);
    bool TryReserveIntroTutorial_1();
    bool TryReserveIntroTutorial_2();
    bool TryReserveGateTutorial();
    /// Retires the current gate and places the next, on the other side.
    void ResetGateCounters();

    // Set in the scene

    int m_WalkableSize = 12;
    int m_OffPisteSize = 4;
    int m_nStartingAreaSize = 5;
    int m_nFramesPerGenerateRow = 4;
    float m_fTileCentreZoneWidth = 0.6f;
    /// These follow the rider along the mountain's two edges, for the lane marks to stop at.
    engine::Ref<engine::Object> m_MountainEdgeColliderLeft;
    engine::Ref<engine::Object> m_MountainEdgeColliderRight;

    /// Heights the rider reaches, and the profiles that lead there, over the distance in tiles.
    float m_fLowGrindrailHeight = 0.54f;
    float m_fTallGrindrailHeight = 0.98f;
    float m_fMiniRampHeight = 0.4f;
    float m_fMiniRampTallHeight = 0.8f;
    float m_fStepdownHeight = 0.5f;
    engine::Curve m_GrindrailUprampAnimationCurve;
    engine::Curve m_GrindrailJumpOffAnimationCurve;
    engine::Curve m_MiniRampAnimationCurve;
    engine::Curve m_StepdownAnimationCurve;

    eEnvironmentThemes m_DebugThemeOverride = eEnvironmentThemes::EMPTY;
    eMountainTutorials m_DebugTutorialOverride = eMountainTutorials::NONE;
    /// Diagnostics: cubes under the cells, coloured by reservation or shaded by section.
    bool m_bEditorReservedMarkerTiles = false;
    bool m_bEditorStageMarkerTiles = false;
    void EditorMarkerTiles(Point3 cell, eTileType type) const;
    static engine::Color TileTypeToEditorColor(eTileType type);

    // Set by the HUD

    engine::Ref<cUIGateDirectionIcon> m_UiGateIcon;
    engine::Ref<cInGameItemCollect> m_InGameCollect;

    // The state of the course, for others to read

    int m_TotalMountainSize = 0;
    float m_fTileCentreZoneLowerLimit = 0.0f;
    float m_fTileCentreZoneUpperLimit = 0.0f;
    eEnvironmentThemes m_CurrentTheme = eEnvironmentThemes::SNOW;
    eEnvironmentThemes m_LoadedTheme = eEnvironmentThemes::EMPTY;
    cAudioManager::eAmbient m_CurrentAmbience = cAudioManager::eAmbient::MOUNTAIN_WIND_SNOW;
    eMountainTutorials m_CurrentTutorial = eMountainTutorials::NONE;
    engine::Ref<cMountainIntro> m_Intro;
    engine::Ref<cPremiumPickup> m_PremiumPickup;

    cSlotLayer<cTile> m_ActiveMountainTiles;
    cSlotLayer<cDynamicTile> m_ActiveDynamicTiles;
    cSlotLayer<cPickupTile> m_ActivePickupTiles;
    cReservationLayer<eTileType> m_ReservedMountainTiles;
    cReservationLayer<eDynamicTileType> m_ReservedDynamicTiles;
    cReservationLayer<ePickupTileType> m_ReservedPickupTiles;
    std::map<eTileType, std::vector<cTile>> m_ObjectStacks;
    std::map<eDynamicTileType, std::vector<cDynamicTile>> m_DynamicObjectStacks;
    std::map<ePickupTileType, std::vector<cPickupTile>> m_PickupObjectStacks;
    std::vector<cTile> m_ActiveClouds;
    /// Obstacles that are out of their slots but not yet in their pool: they blink for a while after a crash.
    std::vector<cDynamicTile> m_RemovingDynamicObstacles;
    std::vector<cTrigger*> m_Triggers;

    Point3 m_PlayerTilePosition;
    Point2 m_PlayerDictionaryPosition;

    /// The first cell of the row being built, and of the last one finished: the front corner.
    Point3 m_StartTilePosition;
    Point3 m_EndTilePosition;
    Point3 m_GeneratingRowInDirection;
    int m_nGeneratingTileIndex = 0;
    bool m_bGeneratingRowInProgress = false;
    /// The row was started by a step along +z, and so runs along -x.
    bool m_bGeneratingTowardsRight = true;
    bool m_bGeneratingStartingArea = false;
    bool m_bGeneratingFinishArea = false;

    /// A stage (here "level") is made of sections (here "stages") of `m_nStageLength` rows, counted from 1.
    int m_nLevelStageCount = 1;
    int m_nStageLength = 150;
    int m_nCurrentLevelStage = 1;  ///< The section being built.
    int m_nCurrentPlayerStage = 1; ///< The section the rider is in.
    int m_nNumberOfRowsGeneratedThisLevel = 0;
    int m_nRowsGeneratedInSameDirectionStreak = 0;

    /// The difficulty of the section being built. Chances are percentages.
    float m_fStaticObstacleChance = 4.0f;
    float m_fDynamicObstacleChance = 1.0f;
    float m_fGrindrailChance = 0.5f;
    float m_fRampChance = 0.5f;
    int m_nGrindrailCornerChance = 10;
    int m_nGrindrailMinLength = 3;
    int m_nGrindrailMaxLength = 8;
    int m_nGrindrailMinExitSafeTiles = 1;
    int m_nRampMinExitSafeTiles = 1;
    int m_nTravelTilesBeforeLaneBlockerAttempt = 5;
    int m_nLaneBlockerChance = 25;

    /// Where the next gate may stand, in cells from the rider: x forwards, y to the side.
    engine::Rect m_GateSpawnArea;
    Point3 m_GateFirstSuccessTile;
    Point3 m_GateLastSuccessTile;
    bool m_bSpawnGateOnRight = false;
    bool m_bGateReserved = false;
    bool m_bGatesClosed = false;
    bool m_bGateMultiplierResetsOnGateMiss = false;

    bool m_bSpawnPremiumPickupThisLevel = false;
    bool m_bPremiumPickupReservedThisLevel = false;
    bool m_bPremiumPickupSpawnedThisLevel = false;
    bool m_bPremiumPickupSeenThisLevel = false;
    bool m_bPremiumPickupCollectedThisLevel = false;
    int m_nSpawnAttemptsThisLevel = 0;
    int m_nPremiumPickupSpawnRow = 0;
    Point3 m_PremiumPickupSpawnTile;

    bool m_bSpawnGemPickupThisLevel = false;
    bool m_bGemPickupReservedThisLevel = false;
    int m_nGemPickupSpawnRow = 0;
    float m_fGemSpawnHeight = 0.0f;

private:
    struct sPlannedTile {
        Point3 cell;
        eTileType type;
    };
    using Layout = std::vector<sPlannedTile>;
    using AnimationMap = std::unordered_map<const engine::Object*, engine::Ref<engine::ClipPlayer>>;

    /// Cells from an arch to the cell that its far post stands on.
    static constexpr int ARCH_SPAN = 3;
    static constexpr float AIRBORNE_GEM_HEIGHT = 1.0f;
    static constexpr std::array<Point3, 7> m_GemRelativePositions_Right{
        {{0, 0, 0}, {-1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {-1, 0, 1}, {1, 0, 2}, {0, 0, 2}}};
    static constexpr std::array<Point3, 7> m_GemRelativePositions_Left{
        {{0, 0, 0}, {0, 0, -1}, {1, 0, 1}, {1, 0, 0}, {1, 0, -1}, {2, 0, 1}, {2, 0, 0}}};

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // cMountainManager.cpp
    void InitialiseMountain();
    /// So many cells across and forward, for something heading right (+z) or left (+x).
    static Point3 Offset(bool headingRight, int across, int forward);
    /// The same for the step that started the current row, which runs towards negative `across`.
    Point3 RowOffset(int across, int forward) const { return Offset(m_bGeneratingTowardsRight, across, forward); }
    int PisteLeftInRow() const { return m_WalkableSize - m_nGeneratingTileIndex; }
    bool IsGeneratingOffPiste() const { return PisteLeftInRow() <= 0; }
    cTile& TileAt(Point3 cell);
    cDynamicTile& DynamicTileAt(Point3 cell);
    cPickupTile& PickupAt(Point3 cell);
    eBasicTileType BasicTypeAt(Point3 cell) const;

    // cMountainManager_Theme.cpp
    void RemoveLoadedTheme();
    void EnableGroundRenderer(const cTile& tile, bool lit);
    void UpdateGroundRenderers();

    // cMountainManager_Pools.cpp
    void PopulatePickupStacks();
    void PopulateStacks();
    void FinishPooledCopy(const cTile& tile);
    engine::Ref<engine::Object> MakeCopy(const engine::Template& model, AnimationMap& animations);
    cTile MakeTile(eTileType type);
    cDynamicTile MakeDynamicTile(eDynamicTileType type);
    void EnableTileAnimation(const engine::Object& copy, bool enable);
    void EnablePickupAnimation(const engine::Object& copy, bool enable);
    bool HasPooledPickup(ePickupTileType type) const;
    /// Sends what the slot holds, if anything, back to its pool.
    void ClearSlot(cTile& slot);
    void ClearSlot(cDynamicTile& slot);
    void ClearSlot(cPickupTile& slot);
    /// Moves the slot's record to the removal list, and answers its obstacle.
    cDynamicObstacle& BeginRemoval(cDynamicTile& slot);
    void RemoveAllDynamicObstacles();

    // cMountainManager_Reset.cpp
    void ClearCourse();
    void SetCurrentStageDifficultySettings();
    void GenerateStartingArea();
    void GenerateCloudPattern();
    void PlanPremiumPickup();
    void PlanGemPickup();
    int DrawPickupRow(int rowsKeptBeforeSectionEnd) const;

    // cMountainManager_Continue.cpp
    void ClearHazard(Point3 cell);
    bool ClearArchesClosedBy(Point3 closingCell);
    void ClearRail(Point3 cell);

    // cMountainManager_Rows.cpp
    void CountStraightRows(bool sameDirection);
    void ReservePlannedFeatures();
    void CountSections();
    void GeneratingNewRow();
    void ForceFinishRowGeneration();
    void GenerateNextCell();

    // cMountainManager_Spawner.cpp
    void ReplaceTile(Point3 cell, eTileType type);
    bool ReplaceClosingCell(Point3 cell, eTileType type);
    eTileType ResolveTileType(Point3 cell);
    eTileType ResolveOffPisteReservation(Point3 cell, eTileType reserved);
    void DropArch(Point3 cell, eTileType arch);
    void CutRail(Point3 cell, eTileType piece);
    void PrepareHole(Point3 cell);
    void PrepareArch(engine::Object& arch);
    void SpawnReservedObstacle(Point3 cell);
    void SpawnReservedPickup(Point3 cell);

    // cMountainManager_Decisions.cpp
    static bool DrawTall(cShuffleBag<bool>& bag);
    eTileType RandomStaticObstacle();
    eTileType DecideOffPisteTile(Point3 cell);

    // cMountainManager_Placers.cpp
    bool IsFree(const Layout& layout) const;
    /// Reserves every cell of the layout, or none when one of them is taken.
    bool TryReserve(const Layout& layout);
    void AppendRailBody(Layout& rail, Point3 cell, bool tall) const;
    void TryReserveRail(const Layout& rail);

    // cMountainManager_Pickups.cpp
    bool TryReserveAirborneGem(Point3 rowStart);
    bool TryReserveGemFigure(Point3 base);
    void ReserveGem(Point3 cell, float height);

    // cMountainManager_Drops.cpp
    void ReserveDropColumn(Point3 top, bool withCrowd);

    // cMountainManager_Gates.cpp
    void RemoveGatePickup(Point3 cell, ePickupTileType type);
    /// From the rider to the next gate; nothing when none fits before the stage's last drop.
    std::optional<Point3> ChooseGateOffset() const;
    void CloseGates();
    void CheckGate(ePickupTileType underRider);
    void PassGate();
    bool HasMissedGate() const;

    // cMountainManager_Tutorials.cpp
    void ReachTutorialMarker(ePickupTileType marker);
    void FinishIntroTutorial() const;
    void FinishGateTutorial();

    // cMountainManager_Rider.cpp
    void CheckPlayerPositionAgainstPickupTiles();
    void CheckPremiumPickupSeen();
    void TakePremiumPickup();
    void CollectGem(int amount, bool isPremiumPickup);
    /// Whether an obstacle that enters the cell meets the rider, who may be flying over it.
    bool MeetsRider(Point3 cell) const;

    // cMountainManager_Editor.cpp
    void MarkSectionInEditor(Point3 cell) const;

    engine::Ref<cPlayerController> m_PlayerController;
    engine::Ref<cGameManager> m_GameManager;
    engine::Ref<cDifficultyManager> m_DifficultyManager;
    cDifficultyManager::DifficultySettings* m_CurrentDifficulty = nullptr;
    cObstaclePatternManager::Dictionary m_ObstaclePatterns;
    int m_nIndexAddition = 0; ///< Cells built each frame.

    std::map<eTileType, engine::Template> m_TileModels;
    std::map<eDynamicTileType, engine::Template> m_DynamicTileModels;
    std::map<ePickupTileType, engine::Template> m_PickupTileModels;
    AnimationMap m_TileAnimations;
    AnimationMap m_PickupAnimations;

    /// Ground that lights up under the rider, in the one theme that has it, and how far each tile has got.
    std::unordered_map<const engine::Object*, engine::Ref<engine::MeshRenderer>> m_TileGroundRenderers;
    std::vector<engine::Ref<engine::MeshRenderer>> m_UpdatingRenderers;
    std::vector<float> m_UpdatingRenderersTimers;

    engine::Ref<cSponsorGate> m_CurrentGateAnimation;
    std::vector<engine::Ref<engine::WorldText>> m_GateText;
    bool m_bTriggeredObstacleFTUEEvent = false;
    bool m_bTriggeredPointsFTUEEvent = false;
};
