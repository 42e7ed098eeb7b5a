/*
 * Deactivates its object once, at creation, when either tested flag is set.
 */
#include "framework/ui/cDisableOnDevice.h"

#include "engine/core/Object.h"

namespace Vantor::UI {

void cDisableOnDevice::OnCreate() {
    if (m_DisableOnAndroid || m_DisableOnStoreBuild)
        GetObject().SetActive(false);
}

} // namespace Vantor::UI
