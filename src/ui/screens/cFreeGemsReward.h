#pragma once

#include "engine/core/Component.h"

class cGemsDisplay;

/// Flies the gems of a free-gems video into the title's counter. Its object is active for as long as that takes.
class cFreeGemsReward final : public engine::Component {
public:
    /// The store has been given them already.
    void ReceivedFreeGems(int nAmount);
    /// One gem has arrived.
    void RefreshDisplay();
    void Deactivate();

    engine::Ref<cGemsDisplay> m_GemsDisplay;

private:
    void OnCreate() override { Deactivate(); }
    void OnEnable() override;
    void OnDisable() override;

    int m_nIconsFlying = 0;
};
