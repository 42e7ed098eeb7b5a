#pragma once

#include "framework/social/NativeSocialAgent.h"

namespace Vantor::VQSocial {

/// Holds the one game-services agent. There is always one to call: a harmless placeholder stands in until a
/// manager registers.
class cNativeSocial {
public:
    /// Points at the registered agent while it lives, and at the placeholder otherwise.
    class AgentPointer {
    public:
        NativeSocialAgent* operator->() const;
        NativeSocialAgent& operator*() const { return *operator->(); }

    private:
        friend class cNativeSocial;
        engine::Ref<NativeSocialAgent> m_Registered;
    };

    static NativeSocialAgent& Agent() { return *g_Agent; }
    /// A real agent is registered.
    static bool AgentSet();
    /// Throws when another manager has registered before.
    static void setAgent(cNativeSocialManager& manager);
    static void DoAfterAgentIsSet(std::function<void()> action);

    static AgentPointer g_Agent;
};

} // namespace Vantor::VQSocial
