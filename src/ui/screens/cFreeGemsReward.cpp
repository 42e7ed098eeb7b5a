/*
 * Counts the flying icons and steps the gems counter once per arrival, holding the counter back
 * only while the object is active.
 */
#include "ui/screens/cFreeGemsReward.h"

#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "ui/cGemsDisplay.h"
#include "ui/widgets/cUI_3D_ObjectsPool.h"

void cFreeGemsReward::OnEnable() {
    m_GemsDisplay->SetDelayedForAnimation(true);
}

void cFreeGemsReward::OnDisable() {
    m_nIconsFlying = 0;
    if (!m_GemsDisplay)
        return;
    m_GemsDisplay->SetDelayedForAnimation(false);
    m_GemsDisplay->m_bScaleWhenChanged = false;
}

void cFreeGemsReward::ReceivedFreeGems(int nAmount) {
    m_nIconsFlying += Hub()->m_3DUI_ObjectsPool->LaunchStream(cUI_3D_Object::eType::TITLE_SCREEN_FREE_GEMS, nAmount);
    GetObject().SetActive(m_nIconsFlying > 0);
}

void cFreeGemsReward::RefreshDisplay() {
    m_GemsDisplay->m_bScaleWhenChanged = true;
    m_GemsDisplay->ModifyValueAndRefresh(1);
    // The icon is counted off first, whatever the display shows. Either the last arrival or a
    // counter that has caught up with the store ends the show.
    if (--m_nIconsFlying > 0 && !m_GemsDisplay->IsDisplayMatchingStore())
        return;
    m_GemsDisplay->RefreshWithoutDelay();
    Deactivate();
}

void cFreeGemsReward::Deactivate() {
    GetObject().SetActive(false);
}
