#pragma once

#include "engine/core/Component.h"
#include "framework/privacy/IPrivacyListener.h"

#include <string>
#include <vector>

/// Decides whether the player must be asked for consent before analytics and adverts start, remembers the answer,
/// and tells its listeners. It is created after the app object, which knows the time zone.
class cPrivacyHelper final : public engine::Component {
public:
    static constexpr const char* m_PrefsConsentKey = "PREFS_PRIVACY_CONSENT_GIVEN";

    /// Consent is asked where the time zone's name contains one of these, in any letter case, with no letter running
    /// on at either end. An empty one matches every zone.
    std::vector<std::string> m_EUZoneStrings;

    static bool GetConsentChoiceMade();
    static bool GetConsentGiven();
    /// The answer is still awaited.
    static bool GetConsentRequired();
    static void SetConsentGiven(bool bConsented);

    /// A new listener is answered at once when the outcome is already known.
    static void RegisterListener(IPrivacyListener* listener);
    static void UnregisterPrivacyListener(IPrivacyListener* listener);

private:
    void OnCreate() override;

    bool IsInConsentZone() const;
};
