#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"

#include <string>

namespace platform {

/// In a scene, asks for the store's social profile to be used.
class StoreProfileEvents final : public engine::Component {};

/// The store's social profile. A desktop has no provider to log in to, so it only ever starts and logs out.
class StoreProfile final : public engine::Service {
public:
    enum class Provider { FACEBOOK };
    enum class Action { UPDATE_STATUS, UPDATE_STORY, UPLOAD_IMAGE, INVITE };
    using Text = const std::string&;

    static StoreProfile& Get() { return Service::Get<StoreProfile>(); }

    void Initialise() {
        m_bInitialised = true;
        m_OnInitialised.Raise();
    }

    void Logout(Provider provider) {
        if (m_bInitialised)
            m_OnLogoutFinished.Raise(provider);
        else
            m_OnLogoutFailed.Raise(provider, "the social profile is not initialised");
    }

    engine::Event<> m_OnInitialised;
    /// The user's profile id, whether the login was automatic, and the caller's payload.
    engine::Event<Text, bool, Text> m_OnLoginFinished;
    engine::Event<Provider, bool, Text> m_OnLoginCancelled;
    /// A failure's message comes straight after what failed.
    engine::Event<Provider, Text, bool, Text> m_OnLoginFailed;
    engine::Event<Provider> m_OnLogoutFinished;
    engine::Event<Provider, Text> m_OnLogoutFailed;
    engine::Event<Provider, Action, Text> m_OnActionStarted, m_OnActionFinished, m_OnActionCancelled;
    engine::Event<Provider, Action, Text, Text> m_OnActionFailed;

private:
    bool m_bInitialised = false;
};

} // namespace platform
