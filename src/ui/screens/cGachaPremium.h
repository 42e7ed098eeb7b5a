#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "game/progression/DisplayModels.h"
#include "ui/screens/OfferPack.h"

#include <vector>

class cGemsDisplay;

/// The premium offer over a frozen ride, on unscaled time. Until the premium tutorial has begun it gives gems away
/// instead of selling. It belongs on the page's content object, which it switches off after that claim.
class cGachaPremium final : public engine::Component, public OfferPack {
public:
    static constexpr const char* m_GACHA_BOX_IDLE_ANIM = DisplayModels::BOX_IDLE_CLIP;

    /// Chooses between the tutorial and the sale, each time the page is shown.
    void FirstTimeShow();
    /// For the tutorial's button.
    void OnClaimGems();
    void CloseAfterClaim();
    void FinishedPurchaseCharacter();
    void IncreasePermiumPurchases(int addition);
    void CheckForNewOffer();
    void CheckGemCost();
    void SetButtonsBasedOnAvailableGems();
    void SetupCharacterModel() { ShowOffer(m_nCurrentIndex); }

    /// The price on the purchase button.
    engine::Ref<engine::Text> m_PremiumPriceText;
    std::vector<engine::Ref<engine::Object>> m_ShowInTutorialObjects, m_HideInTutorialObjects;
    engine::Ref<engine::Text> m_PromoText;
    /// In delayed mode, so that it counts the flying gems.
    engine::Ref<cGemsDisplay> m_GemDisplay;
    /// Scaled along the curve as the page opens.
    engine::Ref<engine::Object> m_GemCounterTransform;
    engine::Curve m_GemCounterIntroCurve{{0, 1}};
    float m_fAnimTime = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void ShowTutorial(bool show);

    int m_GemCost = 1;
    float m_fGemCounterDefaultScale = 1;
    float m_fTimer = 0;
    int m_nCurrentIndex = -1;
    bool m_ClaimedAndClosing = false;
    float m_fClaimCloseTimer = 1;
    /// Frames until the counter is refreshed, by when the run's gems have reached the store.
    int m_nLateStoreUpdateDelay = 0;
};
