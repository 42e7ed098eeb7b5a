#pragma once

/// Told the outcome of the privacy question by cPrivacyHelper. It must unregister before it is destroyed.
class IPrivacyListener {
public:
    /// The player's recorded answer; false is a refusal. It may be repeated, and may change.
    virtual void OnConsentGiven(bool bConsented) = 0;
    /// No consent is needed on this device.
    virtual void OnConsentBypassed() = 0;

protected:
    ~IPrivacyListener() = default;
};
