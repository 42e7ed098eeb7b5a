#pragma once

#include "engine/core/Component.h"
#include "game/flow/ITweakable.h"

#include <string_view>
#include <vector>

namespace Vantor::RemoteData {
class cRemoteData;
}

/// The game's tunable values. Everybody reads them straight from these fields; the remote "tweakables" set
/// overrides most of them. Chances are in percent.
class cTweakablesManager final : public engine::Component {
public:
    /// The name of the remote set, and of the element that holds its keys.
    static constexpr const char* REMOTE_SET_NAME = "tweakables";

    /// Has the listener read the values now, and again after every remote update for as long as it lives.
    void RegisterForTweakablesUpdate(engine::Ref<ITweakable> usingTweakable);
    /// Has every listener re-read, in the order in which they registered.
    void UpdateTweakables();
    void onRemoteDataProcessed(Vantor::RemoteData::cRemoteData& remoteData, std::string_view crcName);

    // Scoring.
    float m_fScoreForEmptyTile = 1.0f;
    float m_fScoreForLowGrindrailTile = 5.0f;
    float m_fScoreForHighGrindrailTile = 10.0f;
    float m_fScoreForRampTile = 5.0f;
    float m_fScoreForStageComplete = 15.0f;
    float m_fScoreForBonus_1 = 1.0f;
    float m_fScoreForBonus_2 = 5.0f;
    float m_fScoreForSuperJumpAverage = 25.0f;
    float m_fScoreForSuperJumpGood = 50.0f;
    float m_fScoreForSuperJumpBest = 120.0f;
    float m_fScoreForSuperJumpTrick = 25.0f;
    int m_nBonus_2_Chance = 10;
    float m_fOnFireMultiplier = 2.0f;

    // The ride and the course.
    float m_DirectionSpeedChange = 2.0f;
    float m_RampSpeedChange = 2.0f;
    int m_nGrindrailCornerChance = 25;
    bool m_bGateMultiplierResetsOnGateMiss = false;
    int m_nTravelTilesBeforeLaneBlockerAttempt = 5;
    int m_nLaneBlockerChance = 25;

    // Continuing.
    /// Video continues in one run; -1 for no limit.
    int m_nWatchToContinueAllowedCount = 1;
    int m_nContinueGemsPrice = 4;

    // Gems.
    int m_nInitialGems = 5;
    int m_nSpawnFirstGemPercentage = 75;
    int m_nSpawnSecondGemPercentage = 25;
    int m_nSpawnThirdGemPercentage = 10;
    int m_MountainGemValue = 1;
    int m_PermiumPickupGemValue = 2;
    int m_FreeGemsFirstThreshold = 10;
    int m_FreeGemsWatchedOneVideoThreshold = 3;
    int m_FreeGemsContinuingThreshold = 5;
    int m_FreeGemsPremiumGachaClaim = 75;

    // Premium characters.
    float m_PremiumPickupBaseMinSpawnChance = 0.0f;
    float m_PremiumPickupBaseMaxSpawnChance = 20.0f;
    float m_PremiumPickupMinSpawnChanceIncrease = 10.0f;
    float m_PremiumPickupMaxSpawnChanceIncrease = 28.0f;
    float m_PremiumPickupMinSpawnChanceAfterMissing = 60.0f;
    float m_PremiumPickupMaxSpawnChanceAfterMissing = 70.0f;
    float m_PremiumPickupMinSpawnChanceAfterTutorial = 100.0f;
    float m_PremiumPickupMaxSpawnChanceAfterTutorial = 100.0f;
    int m_FirstPremiumUnlockIndex = 0;
    int m_PremiumCharacterGemCost = 100;
    int m_OfferTimeDays = 3;
    int m_OfferTimeHours = 0;
    int m_OfferTimeMinutes = 0;
    int m_OfferTimeSeconds = 0;
    /// Premium characters are sold in the menus instead of appearing on the course.
    bool m_bCanPurchasePremiumCharacters = false;

    // Lockers and pop-ups.
    int m_NumberOfLockerLossesToCheat = 5;
    int m_NumberOfRunsForRateMe = 5;
    bool m_bShowGoalPopupOnEveryStage = false;
    bool m_ShowVQButton = false;
    int m_NumberOfRunsBeforeVQMessage = 0;
    int m_NumberOfSessionsBeforeVQMessage = 1;
    int m_NumberOfPostUpdateSessionsBeforeVQMessage = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::vector<engine::Ref<ITweakable>> m_TweakablesToUpdate;
};
