/*
 * Routes calls to the registered agent or the placeholder, and holds back actions until an agent
 * registers.
 */
#include "framework/social/cNativeSocial.h"

#include "engine/core/Service.h"

#include <stdexcept>

using namespace engine;

namespace Vantor::VQSocial {
namespace {

struct WaitingActions final : Service {
    std::vector<std::function<void()>> g_WaitingList;
};

} // namespace

cNativeSocial::AgentPointer cNativeSocial::g_Agent;

NativeSocialAgent* cNativeSocial::AgentPointer::operator->() const {
    static NoNativeSocialAgent placeholder;
    return m_Registered ? m_Registered.Get() : &placeholder;
}

bool cNativeSocial::AgentSet() {
    return !dynamic_cast<NoNativeSocialAgent*>(&Agent());
}

void cNativeSocial::setAgent(cNativeSocialManager& manager) {
    // Throws std::bad_cast for a manager that is not also a NativeSocialAgent.
    auto& agent = dynamic_cast<NativeSocialAgent&>(manager);
    if (&agent == &Agent())
        return;
    if (AgentSet())
        throw std::logic_error("More than 1 attempt to register an agent for native social network operations");
    // Set before the actions run, so they reach the new agent, and any action they add runs at
    // once instead of joining the list.
    g_Agent.m_Registered = agent;
    for (const auto& action : std::exchange(Service::Get<WaitingActions>().g_WaitingList, {}))
        action();
}

void cNativeSocial::DoAfterAgentIsSet(std::function<void()> action) {
    if (AgentSet())
        action();
    else
        Service::Get<WaitingActions>().g_WaitingList.push_back(std::move(action));
}

} // namespace Vantor::VQSocial
