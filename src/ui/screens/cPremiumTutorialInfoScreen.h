#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "ui/screens/OfferPack.h"

class cGemsDisplay;

namespace engine {
class Text;
} // namespace engine

/// What follows the trial run: two screens about premium characters, then a gift of gems. Time is unscaled.
class cPremiumTutorialInfoScreen final : public engine::Component, public OfferPack {
public:
    void GotItButtonPressed();
    /// Pays unless the gems were given already, as a launch in mid-tutorial does. Either way the page then closes.
    void ClaimFreeGems();

    engine::Ref<engine::Object> m_Screen_1, m_Screen_2;
    engine::Ref<engine::Object> m_FreeGemsButton;
    engine::Ref<engine::Text> m_Page2Body_Text;
    engine::Ref<cGemsDisplay> m_GemDisplay;

private:
    void OnCreate() override;
    void OnEnable() override;
    engine::Routine CloseAfter(float flightTime);

    bool m_bClaimedGems = false;
    int m_FreeGemsAmount = 70;
};
