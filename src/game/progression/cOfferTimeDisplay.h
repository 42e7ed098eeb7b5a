#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <string>

class cPremiumPickupManager;
class cTitleScreen;

namespace engine {
class Text;
}

/// Counts the premium offer down in the text beside it, and renews the offer when it runs out or has been bought.
class cOfferTimeDisplay final : public engine::Component {
public:
    enum class eOfferTimeEndText { NA, LAST_CHANCE };

    eOfferTimeEndText m_TimeOutType = eOfferTimeEndText::NA;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    /// False when the offer has run out.
    bool UpdateText();
    void RenewOffer();

    engine::Ref<engine::Text> m_Text;
    /// The whole seconds left when the text was last written.
    std::optional<int> m_LastSecondUpdate;
    std::string m_StringCache;
    engine::Ref<cPremiumPickupManager> m_pmm;
    engine::Ref<cTitleScreen> m_TitleScreen;
};
