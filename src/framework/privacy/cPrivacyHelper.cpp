#include "framework/privacy/cPrivacyHelper.h"

#include "engine/core/Prefs.h"
#include "framework/app/VantApp.h"
#include "platform/formats/Texts.h"

using namespace engine;

namespace {

/// Listeners may register before the component exists.
struct sConsentState final : Service {
    std::vector<IPrivacyListener*> m_Listeners;
    bool m_bWaitingForConsent = true;
};

sConsentState& State() {
    return Service::Get<sConsentState>();
}

bool IsRegistered(IPrivacyListener* listener) {
    return std::ranges::find(State().m_Listeners, listener) != State().m_Listeners.end();
}

void TellOutcome(IPrivacyListener& listener) {
    if (cPrivacyHelper::GetConsentChoiceMade())
        listener.OnConsentGiven(cPrivacyHelper::GetConsentGiven());
    else if (!cPrivacyHelper::GetConsentRequired())
        listener.OnConsentBypassed();
}

/// Tells those who are registered now; one that leaves meanwhile may be gone, and is passed over.
void Settle() {
    State().m_bWaitingForConsent = false;
    for (IPrivacyListener* listener : std::vector(State().m_Listeners))
        if (IsRegistered(listener))
            TellOutcome(*listener);
}

bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// Where no letter runs on at either end, so that "eet" is found in "EET" and "EET-2EEST" but not in
/// "Africa/Freetown". An empty fragment is found anywhere.
bool ContainsWord(std::string_view text, std::string_view fragment) {
    if (fragment.empty())
        return true;
    for (std::size_t at = text.find(fragment); at != std::string_view::npos; at = text.find(fragment, at + 1)) {
        const std::size_t end = at + fragment.size();
        if ((at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end])))
            return true;
    }
    return false;
}

} // namespace

bool cPrivacyHelper::GetConsentChoiceMade() {
    return Prefs::Has(m_PrefsConsentKey);
}

bool cPrivacyHelper::GetConsentGiven() {
    return Prefs::GetInt(m_PrefsConsentKey) != 0;
}

bool cPrivacyHelper::GetConsentRequired() {
    return State().m_bWaitingForConsent;
}

void cPrivacyHelper::SetConsentGiven(bool bConsented) {
    Prefs::SetInt(m_PrefsConsentKey, bConsented ? 1 : 0);
    // A refusal must hold even if the game is killed a moment later.
    Prefs::Save();
    Settle();
}

void cPrivacyHelper::RegisterListener(IPrivacyListener* listener) {
    if (!IsRegistered(listener)) {
        State().m_Listeners.push_back(listener);
        TellOutcome(*listener);
    }
}

void cPrivacyHelper::UnregisterPrivacyListener(IPrivacyListener* listener) {
    std::erase(State().m_Listeners, listener);
}

void cPrivacyHelper::OnCreate() {
    if (GetConsentChoiceMade() || !IsInConsentZone())
        Settle();
}

bool cPrivacyHelper::IsInConsentZone() const {
    const std::string zone = platform::ToLower(Vantor::VantApp::m_Instance->GetNativeTimeZone());
    return std::ranges::any_of(m_EUZoneStrings, [&zone](const std::string& fragment) {
        return ContainsWord(zone, platform::ToLower(fragment));
    });
}
