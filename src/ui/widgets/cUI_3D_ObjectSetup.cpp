/*
 * On start it gathers the counters below its object, inactive ones included, and registers with
 * the pool, which fills m_AvaialbleObjects with idle icons. Both refreshes walk the list gathered
 * then, so a counter added later is missed.
 */
#include "ui/widgets/cUI_3D_ObjectSetup.h"

#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "ui/IUIDisplayDelayed.h"
#include "ui/widgets/cUI_3D_ObjectsPool.h"

void cUI_3D_ObjectSetup::OnStart() {
    m_DelayedElements = GetObject().GetAllInChildren<IUIDisplayDelayed>(engine::Inactive::INCLUDE);
    Hub()->m_3DUI_ObjectsPool->RegisterObjectSetup(*this);
    SetEnabled(false);
}

void cUI_3D_ObjectSetup::RefreshDelayedGemsDisplay(int nAmount) const {
    for (const auto& counter : m_DelayedElements)
        counter->ModifyValueAndRefresh(nAmount);
}

void cUI_3D_ObjectSetup::RefreshWithoutDelay() const {
    for (const auto& counter : m_DelayedElements)
        counter->RefreshWithoutDelay();
}
