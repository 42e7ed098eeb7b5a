/*
 * Sets an absolute scale on each enabling instead of multiplying the present one, so repeated
 * showings don't shrink the object further.
 */
#include "ui/ciPhoneXScaler.h"

#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "ui/cUIManager.h"

using namespace engine;

void ciPhoneXScaler::OnEnable() {
    constexpr Vec2 USUAL_SCALE{0.83f, 0.83f};
    if (cUIManager::IsTallScreen() || Hub()->m_UIManager->m_UIBorderTop != 0)
        GetObject().SetLocalScale({m_iPhoneScale == Vec2(0) ? USUAL_SCALE : m_iPhoneScale, 1});
}
