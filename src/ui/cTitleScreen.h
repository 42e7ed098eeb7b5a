#pragma once

#include "engine/core/Component.h"

class cFreeGemsReward;

/// The title page. Each time it is shown it presents the premium character on offer, and asks for privacy consent
/// while that is pending.
class cTitleScreen final : public engine::Component {
public:
    /// Shows the offered character in the holder. Earlier offers stay there, hidden.
    void SetupLimitedCharacter();

    // Set in the scene.
    engine::Ref<engine::Object> m_LimitedCharacterButton;
    engine::Ref<engine::Object> m_LimitedCharacterHolder;
    engine::Ref<cFreeGemsReward> m_FreeGemsReward;

    bool m_bHasOffer = false;

private:
    void OnEnable() override;

    void AddOfferModel(int character) const;

    int m_CurrentLimitedCharacterIndex = -1;
};
