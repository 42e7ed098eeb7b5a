#pragma once

#include "framework/social/cLoginStatusLabel.h"
#include "framework/social/cNativeSocial.h"

namespace Vantor::VQSocial {

/// Reads "Log In" or "Open", as the game services' sign-in stands.
class cNativeSocialLoginStatusDisplay final : public cLoginStatusLabel {
public:
    cNativeSocialLoginStatusDisplay() : cLoginStatusLabel("Open") {}

private:
    void OnStart() override { Begin("No Text connected to GameCenter Login Component"); }
    std::optional<bool> AskService() const override { return cNativeSocial::g_Agent->IsLoggedIn(); }
};

} // namespace Vantor::VQSocial
