/*
 * Passes a button's answer to the rating manager, which records it and, for a yes, opens the store
 * page.
 */
#include "framework/ratings/cRateMeButtonResponder.h"

#include "framework/ratings/cRateMeManager.h"

namespace Vantor {

void cRateMeButtonResponder::DoRateMe() {
    if (cRateMeManager::m_Instance)
        cRateMeManager::m_Instance->PlayerResponse_DoRateMe();
}

void cRateMeButtonResponder::DontRateMe() {
    if (cRateMeManager::m_Instance)
        cRateMeManager::m_Instance->PlayerResponse_DontRateMe();
}

} // namespace Vantor
