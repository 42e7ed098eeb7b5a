/*
 * Deactivates its object at creation if any ticked requirement is unmet. The requirements add up:
 * with two services ticked, the object stays only if the single agent is of both types.
 */
#include "framework/ui/cDisableWithoutNativeSocial.h"

#include "engine/core/Object.h"
#include "framework/social/cGameCenterManager.h"
#include "framework/social/cGameCircleManager.h"
#include "framework/social/cGoogleServicesManager.h"
#include "framework/social/cNativeSocial.h"

using namespace Vantor::VQSocial;

namespace Vantor::UI {
namespace {

template <class Agent>
bool AgentIs() {
    // The cast looks at the agent's run-time type, so classes derived from the wanted one match
    // too.
    return dynamic_cast<const Agent*>(&cNativeSocial::Agent()) != nullptr;
}

} // namespace

void cDisableWithoutNativeSocial::OnCreate() {
    if ((m_DisableWithoutAny && !cNativeSocial::AgentSet()) ||
        (m_DisableWithoutGameCenter && !AgentIs<cGameCenterManager>()) ||
        (m_DisableWithoutGooglePlay && !AgentIs<cGoogleServicesManager>()) ||
        (m_DisableWithoutAmazonGames && !AgentIs<cGameCircleManager>()))
        GetObject().SetActive(false);
}

} // namespace Vantor::UI
