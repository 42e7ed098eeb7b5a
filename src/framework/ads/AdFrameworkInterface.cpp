/*
 * Ties the plug-in's life to that of one component. Creation prepares the plug-in and listens for
 * the privacy outcome; either outcome leads to `Initialise`, which runs its body once. Requests to
 * drain the message queue only set a flag, which the next update acts on.
 */
#include "framework/ads/AdFrameworkInterface.h"

#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "framework/app/VantApp.h"
#include "framework/app/ZezuDirUreraInterface.h"
#include "framework/privacy/cPrivacyHelper.h"
#include "platform/adverts/AdvertPlugin.h"

void AdFrameworkInterface::OnCreate() {
    if (ms_Instance) {
        // `m_bLive` stays false in a second copy, so its `OnDestroy` leaves the plug-in of the
        // first one running.
        GetObject().Destroy();
        return;
    }
    // The instance and the message handler are in place before the plug-in learns the object's
    // name.
    ms_Instance = this;
    m_bLive = true;
    engine::Messages::Register(*this, "DrainMessageQueue",
                               std::bind_front(&AdFrameworkInterface::DrainMessageQueue, this));
    ZezuDirUreraInterface::clientAwake();
    _AdFramework_preInit(GetObject().Name().c_str());
    RegisterPrivacyListener();
}

void AdFrameworkInterface::OnUpdate() {
    // The flag is cleared before the call, so a request that arrives during the drain is kept for
    // the next update.
    if (std::exchange(m_MessageQueueNeedsDraining, false))
        _AdFramework_drainMessageQueue();
}

void AdFrameworkInterface::OnPause(bool paused) {
    ZezuDirUreraInterface::clientPause(paused);
}

void AdFrameworkInterface::OnDestroy() {
    if (m_bLive) {
        UnregisterPrivacyListener();
        _AdFramework_kill();
        ZezuDirUreraInterface::clientDestroy();
    }
}

void AdFrameworkInterface::RegisterPrivacyListener() {
    cPrivacyHelper::RegisterListener(this);
}

void AdFrameworkInterface::UnregisterPrivacyListener() {
    cPrivacyHelper::UnregisterPrivacyListener(this);
}

void AdFrameworkInterface::OnConsentGiven(bool bConsented) {
    // Goes first so that the plug-in has the answer when it starts. A later answer is still passed
    // on, though `Initialise` then returns at once.
    _AdFramework_setGDPRConsent(bConsented);
    Initialise();
}

void AdFrameworkInterface::OnConsentBypassed() {
    Initialise();
}

void AdFrameworkInterface::Initialise() {
    if (m_InitialiseCalled)
        return;
    const std::string uniqueId = Vantor::VantApp::GetUniqueID();
    _AdFramework_init(GetObject().Name().c_str(), m_Google_InitialiserJSON.c_str(), uniqueId.c_str());
    _AdFramework_setRewardCallbacks(m_RewardCallbackObject.c_str(), m_RewardQueuedFunction.c_str(),
                                    m_RewardGivenFunction.c_str(), m_RewardOfferWallGivenFunction.c_str(), "",
                                    m_AdvertHasAudioFunction.c_str(), m_BannerAdShowingFunction.c_str());
    SetListenToReachability(true);
    m_InitialiseCalled = true;
    // Asks for a first drain without waiting for a message from the plug-in.
    m_MessageQueueNeedsDraining = true;
}

void AdFrameworkInterface::DrainMessageQueue(const std::string&) {
    m_MessageQueueNeedsDraining = true;
}
