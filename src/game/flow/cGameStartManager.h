#pragma once

#include "engine/core/Component.h"
#include "game/course/TileTypes.h"
#include "game/course/eEnvironmentThemes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class cTapToPlay;

namespace engine {
class BoxCollider;
class Camera;
class Clip;
class ClipPlayer;
} // namespace engine

/// The title scene: the equipped rider idling on a platform of its theme's tiles, the free-gift box, and the tap
/// that starts a run. Its object, with the scene's own camera, is active only outside runs.
class cGameStartManager final : public engine::Component {
public:
    using ClipPtr = std::shared_ptr<const engine::Clip>;

    struct sPremiumIdleAnim {
        std::string m_StoreItemId;
        ClipPtr m_Clip;
    };

    void Enter();
    void Exit();
    void ProcessTouchInput();

    // The platform.
    void GeneratePlatform();
    /// Places a tile at (x, h, y).
    void AddTile(eTileType t, int x, int y, int h);
    /// Mostly trees, some ground, now and then a decoration.
    eTileType GetRuledRandomTile() const;

    // The rider.
    void SetupPlayerModel();
    void UpdateSnowboardModel();
    void PlayRandomAnimation();
    /// Rebuilds the rider and the platform where the equipped character differs from the one given.
    void UpdateToNewCharacter(std::string_view oldStoreItemId, eEnvironmentThemes oldTheme);
    /// The same, against what is shown.
    void CheckForUpdate();

    // The gift box.
    bool CanSpawnFreeGift() const;
    void SpawnFreeGiftBox();
    void TrySpawnFreeGift();
    void DisableFreeGiftBox();

    // Set in the scene.
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Object> m_PlayerSpawn;
    engine::Ref<engine::Object> m_FreeGiftSpawn;
    engine::Ref<engine::BoxCollider> m_FreeGiftCollider;
    ClipPtr m_PlayerIdleAnimation;
    std::vector<ClipPtr> m_RandomPlayerAnimations;
    std::vector<sPremiumIdleAnim> m_PremiumPlayerRandomAnimations;
    /// Seconds of plain idling between two random animations.
    float m_PlayerRandomAnimationInterval = 8.0f;
    /// After this many free picks a premium rider plays one of its own.
    int m_nForcePremiumAnimThreshold = 4;
    /// The ground's depth and the rows of trees behind it, in diagonal steps.
    int m_PlatformSize = 16;
    int m_TreeRows = 3;
    int m_PlatformBackOffset = 3;

private:
    static constexpr const char* m_TileHolderName = "PlatformTileHolder";
    static constexpr int NO_BOARD_SHOWN = -2;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    void Initialize();
    void CollectAnimations(std::string_view storeItemId, bool premium);

    bool m_Initialized = false;
    engine::Ref<cTapToPlay> m_TapToPlay;
    engine::Ref<engine::Object> m_TileHolder;
    eEnvironmentThemes m_CurrentTheme = eEnvironmentThemes::EMPTY;

    std::string m_CurrentStoreItemId;
    engine::Ref<engine::Object> m_PlayerModelObject;
    engine::Ref<engine::ClipPlayer> m_PlayerAnimator;
    int m_nSnowboardID = NO_BOARD_SHOWN;
    engine::Ref<engine::Object> m_CurrentSnowboardModel;

    /// Everybody's clips, then the shown rider's own.
    std::vector<ClipPtr> m_CurrentAnimationArray;
    float m_PlayerIntervalTimer = 10.0f;
    int m_nForcePremiumAnimCounter = 0;
};
