#include "game/ride/cJumpManager.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cAngleMeter.h"
#include "game/ride/cRampAnimator.h"
#include "game/ride/cRampGeneration.h"
#include "game/ride/cSuperJumpUiReferences.h"
#include "ui/cUIManager.h"

using namespace engine;
using ePage = cPage::ePage;

namespace {

template <class Part>
void InitializeOnce(Ref<Part>& part, const Object& object) {
    if (part)
        return;
    part = object.Get<Part>();
    part->Initialize();
}

} // namespace

void cJumpManager::OnCreate() {
    Hub()->m_JumpManager = this;
}

void cJumpManager::OnStart() {
    if (!m_DefaultCameraTransform)
        m_DefaultCameraTransform = Hub()->m_CameraManager->GetObject();
    SafeInitialize();
    GetObject().SetActive(false);
}

void cJumpManager::SafeInitialize() {
    InitializeOnce(m_RampGen, GetObject());
    InitializeOnce(m_AngleMeter, GetObject());
    InitializeOnce(m_RampAnimator, GetObject());
    if (!m_UiReferences)
        m_UiReferences = Object::Find<cSuperJumpUiReferences>(Inactive::INCLUDE);
    LoadTexts();
}

void cJumpManager::SetState(JumpStage newState) {
    SafeInitialize();
    EnterStep(newState);
    AdjustCameraToState(newState);
    m_State = newState;
}

void cJumpManager::EnterStep(JumpStage step) {
    cUIManager& ui = *Hub()->m_UIManager;
    switch (step) {
    case JumpStage::START:
        return EnterStart();
    case JumpStage::MOVING:
        return EnterMoving();
    case JumpStage::JUMP_SUCCESS:
        return EnterJumpSuccess();
    case JumpStage::JUMP_FAILED:
        return EnterJumpFailed();
    case JumpStage::STUNTING:
        return EnterStunting();
    case JumpStage::TRANS_TO_ANGLING:
        return EnterTransToAngling();
    case JumpStage::ANGLING:
        return EnterAngling();
    case JumpStage::POST_LANDING:
        return EnterPostLanding();
    case JumpStage::EXITTING:
        return EnterExitting();
    case JumpStage::MENU_RESULT:
        ui.HidePage(ePage::GAME_TEXT);
        return Hub()->m_GameManager->StartState(cGameManager::eState::LEVEL_COMPLETE);
    case JumpStage::MENU_FAILED:
        ui.HidePage(ePage::GAME_TEXT);
        ui.HidePage(ePage::SUPER_JUMP);
        return Hub()->m_GameManager->StartState(cGameManager::eState::LEVEL_JUMPFAILURE);
    case JumpStage::MENU_LOCKERS:
        ui.HidePage(m_ResultPage);
        return ui.ShowPage(m_LockersPage);
    case JumpStage::FINISHED:
        return Terminate();
    case JumpStage::INTRO:
    case JumpStage::LANDING:
        return;
    }
}

void cJumpManager::OnUpdate() {
    m_nInputDisabledTimer -= Time::UnscaledDelta();
    UpdateScoreDelay();
    TrackSwipeStart();
    UpdateStep();
    UpdateGlowTiles();
}

void cJumpManager::UpdateStep() {
    switch (m_State) {
    case JumpStage::START:
        SetState(JumpStage::INTRO);
        return Hub()->m_GameManager->StartState(cGameManager::eState::PLAYING);
    case JumpStage::INTRO:
        return UpdateIntro();
    case JumpStage::MOVING:
        return UpdateMoving();
    case JumpStage::JUMP_SUCCESS:
        return UpdateJumpSuccess();
    case JumpStage::JUMP_FAILED:
        return UpdateJumpFailed();
    case JumpStage::STUNTING:
        return UpdateStunting();
    case JumpStage::TRANS_TO_ANGLING:
        return UpdateTransToAngling();
    case JumpStage::ANGLING:
        return UpdateAngling();
    case JumpStage::POST_LANDING:
        return UpdatePostLanding();
    case JumpStage::EXITTING:
        return UpdateExitting();
    default:
        return;
    }
}

void cJumpManager::UpdateGlowTiles() {
    const bool onTheGround = m_State < JumpStage::JUMP_SUCCESS || m_State > JumpStage::LANDING;
    if (onTheGround)
        m_RampGen->CheckForTileLightup(FloorToInt(m_CurrentSnowboardModel->Position().x));
    m_RampGen->UpdateAllGlowTileRenderers();
}

bool cJumpManager::CountDown() {
    m_Timer = std::max(0.0f, m_Timer - Time::Delta());
    return m_Timer == 0;
}

void cJumpManager::Fail(cRunData::eDeathType deathType) {
    Hub()->m_GameManager->m_RunData->SetDeathType(deathType);
    SetState(JumpStage::MENU_FAILED);
    Hub()->m_AnalyticsManager()->LogDeath(deathType);
}

bool cJumpManager::IsTutorialPending() {
    return Prefs::GetInt(cGlobalData::PREFS_KEY_JUMP_TUTORIAL_COMPLETE) < 1;
}

void cJumpManager::Terminate() {
    for (const ePage page : {m_ResultPage, m_FailedPage, m_LockersPage, ePage::SUPER_JUMP})
        Hub()->m_UIManager->HidePage(page);
    m_RampGen->HideAllTiles();
    m_RampGen->HideClouds();
    Hub()->m_CameraManager->SetState(cCameraManager::eCameraState::DEFAULT);
    GetObject().SetActive(false);
}

void cJumpManager::RemoveAndRegenerate() {
    if (!m_RampGen)
        m_RampGen = GetObject().Get<cRampGeneration>();
    m_RampGen->Initialize();
    UpdateSFX();
}
