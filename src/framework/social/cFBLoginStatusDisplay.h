#pragma once

#include "framework/social/cLoginStatusLabel.h"

namespace Vantor::VQSocial {

/// Reads "Log In" or "Log Out", as the social network's login stands.
class cFBLoginStatusDisplay final : public cLoginStatusLabel {
public:
    cFBLoginStatusDisplay() : cLoginStatusLabel("Log Out") {}

private:
    void OnStart() override;
    std::optional<bool> AskService() const override;
};

} // namespace Vantor::VQSocial
