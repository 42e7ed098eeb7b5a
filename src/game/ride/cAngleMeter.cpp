#include "game/ride/cAngleMeter.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/flow/cDifficultyManager.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cSuperJumpUiReferences.h"
#include "ui/cScalableUiObject.h"
#include "ui/cUIManager.h"

using namespace engine;

void cAngleMeter::Initialize() {
    const Ref<cSuperJumpUiReferences> widgets =
        Hub()->m_UIManager->TryGetPage(cPage::ePage::SUPER_JUMP)->GetObject().Get<cSuperJumpUiReferences>();
    m_UiMeter = widgets->m_AngleMeter;
    m_UiNeedle = widgets->m_NeedleTransform;
    m_UiMeterZonesMaterial = widgets->m_MeterZonesMaterial;
    m_AngleMeterScaling = widgets->m_AngleMeterScaling;
    m_UiMeter->SetLocalScale(Vec3(0));
    m_nGreenMaxId = PropertyId("_GreenMax");
    m_nYellowMinId = PropertyId("_YellowMin");
    m_nYellowMaxId = PropertyId("_YellowMax");
}

void cAngleMeter::Setup() {
    const auto& settings = Hub()->m_DifficultyManager->GetCurrentLevelSettings();
    m_GreenZoneAngle = settings.GetRandomAngleMeterAngle();
    m_GoldPercent = settings.m_fSuperJumpGoldPercent;
    m_GoldAngleMin = m_GreenZoneAngle * 0.5f - m_GoldPercent * 0.5f * m_GreenZoneAngle;
    m_NeedleSpeed = settings.GetRandomAngleMeterSpeed();
    m_NeedleAngle = MAX_ANGLE;
    m_NeedleDirection = 1;

    // The first two are shares of the dial measured from its top, the last from its bottom.
    const float green = m_GreenZoneAngle / MAX_ANGLE;
    const float belowGold = m_GoldAngleMin / MAX_ANGLE;
    m_UiMeterZonesMaterial->SetFloat(m_nGreenMaxId, 1 - green);
    m_UiMeterZonesMaterial->SetFloat(m_nYellowMinId, 1 - belowGold);
    m_UiMeterZonesMaterial->SetFloat(m_nYellowMaxId, belowGold + green * m_GoldPercent);
}

void cAngleMeter::SetPercent(float percent, int direction) {
    m_NeedleDirection = direction;
    m_NeedleAngle = MAX_ANGLE * Clamp01(percent);
    TurnNeedle();
}

void cAngleMeter::TickNeedle() {
    const float swing = m_NeedleSpeed * static_cast<float>(m_NeedleDirection) * Time::Delta();
    m_NeedleAngle = Clamp(m_NeedleAngle + swing, MIN_ANGLE, MAX_ANGLE);
    if (m_NeedleAngle == MIN_ANGLE)
        m_NeedleDirection = 1;
    else if (m_NeedleAngle == MAX_ANGLE)
        m_NeedleDirection = -1;
    TurnNeedle();
}

void cAngleMeter::TurnNeedle() {
    m_UiNeedle->SetLocalEuler({0, 0, m_NeedleAngle - MAX_ANGLE});
}

int cAngleMeter::Evaluate() const {
    if (m_NeedleAngle > m_GreenZoneAngle)
        return MISSED;
    const float goldAngleMax = m_GoldAngleMin + m_GreenZoneAngle * m_GoldPercent;
    return m_NeedleAngle >= m_GoldAngleMin && m_NeedleAngle <= goldAngleMax ? GOLD : GREEN;
}

void cAngleMeter::SetVisibility(bool visible) {
    if (visible)
        m_AngleMeterScaling->ScaleUp();
    else
        m_AngleMeterScaling->ScaleDown();
}
