#pragma once

#include "engine/core/Component.h"
#include "ui/screens/OfferPack.h"

/// The premium offer as the title shows it: the character with the time left, or, while premium characters are sold
/// outright, the trial character with how to buy them.
class cTimeLimitedCharacterScreen final : public engine::Component, public OfferPack {
public:
    void SetupCharacterModel();

    /// The tutorial's button starts the trial run, and stands in for the other until then.
    engine::Ref<engine::Object> m_RegularButton, m_TutorialButton;
    engine::Ref<engine::Object> m_Description_ToyPacks, m_Time_Text, m_TimeLeft_Text;
    engine::Ref<engine::Object> m_Description_BuyCharacters, m_SubTitle_BuyCharacters;

private:
    void OnEnable() override;
    /// The offer can run out while the page is up.
    void OnUpdate() override { SetupCharacterModel(); }

    bool canPurchasePremiumCharacters = false;
};
