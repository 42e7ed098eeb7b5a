/*
 * Sets the object's active state from the flag on enabling, so a later change of the flag is not
 * followed meanwhile.
 */
#include "framework/ui/cDisableRemote.h"

#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"

namespace Vantor {

void cDisableRemote::OnEnable() {
    if (remoteType == RemoteType::ShowVQButton)
        GetObject().SetActive(Hub()->m_TweakablesManager->m_ShowVQButton);
}

} // namespace Vantor
