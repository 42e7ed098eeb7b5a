/*
 * Works out points for the stage and hands them to the level data, and for some score types to the
 * 3D score display as well. ScoringTileEntered picks a base score by type, and AddScore scales it
 * by the run's multiplier and the fire factor. Both use the pointers borrowed in OnStart, so
 * scoring has to wait until that has run.
 */
#include "game/ride/cScoreManager.h"

#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/ride/c3DScoring.h"

using namespace engine;

void cScoreManager::OnCreate() {
    Hub()->m_ScoreManager = this;
}

void cScoreManager::OnStart() {
    RegisterForTweakablesUpdate();
    // Borrowed pointers: the game manager keeps ownership, and they are fetched once, here.
    m_RunData = Hub()->m_GameManager->m_RunData.get();
    m_LevelData = Hub()->m_GameManager->m_LevelData.get();
}

void cScoreManager::RegisterForTweakablesUpdate() {
    Hub()->m_TweakablesManager->RegisterForTweakablesUpdate(this);
}

void cScoreManager::UpdateTweakables() {
    const cTweakablesManager& tunables = *Hub()->m_TweakablesManager;
    m_fScoreForEmptyTile = tunables.m_fScoreForEmptyTile;
    m_fScoreForLowGrindrailTile = tunables.m_fScoreForLowGrindrailTile;
    m_fScoreForHighGrindrailTile = tunables.m_fScoreForHighGrindrailTile;
    m_fScoreForRampTile = tunables.m_fScoreForRampTile;
    m_fScoreForStageComplete = tunables.m_fScoreForStageComplete;
    m_bOnFireMultiplier = tunables.m_fOnFireMultiplier;
}

void cScoreManager::AddScore(float baseScore, eScoreType type) {
    // With a multiplier of 3, a low rail's 5 becomes 15, and 30 while a fire factor of 2 applies.
    const float multiplied = static_cast<float>(m_RunData->m_nScoreMultiplier) * baseScore;
    const float points = m_bOnFire ? multiplied * m_bOnFireMultiplier : multiplied;
    m_LevelData->AddScore(points);

    // Relies on the enum's order: NONE and EMPTY_TILE stand before GRINDRAIL_LOW, and the types
    // from there on are shown.
    if (type >= eScoreType::GRINDRAIL_LOW)
        m_3dScoring->ShowScore(ToInt(points), type);
    else if (type == eScoreType::EMPTY_TILE && m_bOnFire)
        m_3dScoring->ShowScore(ToInt(multiplied), type);
}

void cScoreManager::ScoringTileEntered(eScoreType type) {
    switch (type) {
    case eScoreType::EMPTY_TILE:
        return AddScore(m_fScoreForEmptyTile, type);
    case eScoreType::GRINDRAIL_LOW:
        return AddScore(m_fScoreForLowGrindrailTile, type);
    case eScoreType::GRINDRAIL_HIGH:
        return AddScore(m_fScoreForHighGrindrailTile, type);
    case eScoreType::RAMP:
        return AddScore(m_fScoreForRampTile, type);
    case eScoreType::STAGE_COMPLETE:
        return AddScore(m_fScoreForStageComplete, type);
    case eScoreType::BONUS_1:
        return AddScore(m_fScoreForBonus_1, type);
    case eScoreType::BONUS_2:
        return AddScore(m_fScoreForBonus_2, type);
    // NONE and MOUNTAIN_COMPLETE have no base score and add nothing.
    default:
        return;
    }
}

void cScoreManager::AddScoreSilent(int score) {
    m_LevelData->AddScore(static_cast<float>(score));
}
