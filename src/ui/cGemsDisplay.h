#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "ui/IUIDisplayDelayed.h"

#include <string>

namespace engine {
class Text;
}

/// A gem counter: the store's balance plus the gems of this run that the store has not had yet. It pulses when the
/// number changes, and can hold the number back while gems fly to it.
class cGemsDisplay final : public engine::Component, public IUIDisplayDelayed {
public:
    void Refresh();
    /// Holds the shown number at the present amount, or lets it go.
    void SetDelayedForAnimation(bool bDelayed);
    /// Everything that was held back has arrived.
    bool IsDisplayMatchingStore() const { return m_nDelayedAmount == m_CurrentAmount; }
    /// In unscaled seconds; forgotten if the counter is hidden first.
    void RefreshWithoutDelayAfterSeconds(float seconds) { m_fDelayRefresh = seconds; }

    void ModifyValueAndRefresh(int nAmount) override;
    void RefreshWithoutDelay() override;
    void RefreshAfterPurchase() override { m_bRefreshAfterPurchase = true; }

    // Set in the scene.
    engine::Ref<engine::Text> m_Text;
    bool m_bDelayedForAnimation = false;
    bool m_bScaleWhenChanged = true;
    float m_fScaleTime = 0.75f;
    /// The label's scale where the curve is 1.
    float m_fScaleFactor = 3;
    engine::Curve m_ScaleCurve;

private:
    static constexpr int UNKNOWN = -1;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnBalanceChanged(const std::string& itemId);
    engine::Routine RefreshNextFrame();
    void ConsiderPulse(bool changed, bool resetWhileDelayed);

    int m_CurrentAmount = UNKNOWN;
    int m_nDelayedAmount = UNKNOWN;
    bool m_bRefreshAfterPurchase = false;
    float m_fScaleTimeCounter = 0;
    bool m_bOnEnableRefresh = false;
    float m_fDelayRefresh = 0;
    bool m_bModifyAndRefresh = false;
};
