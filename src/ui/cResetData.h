#pragma once

#include "engine/core/Component.h"

/// A developer's tool, with no button in the game.
class cResetData final : public engine::Component {
public:
    /// Wipes the saved files, the preferences and the achievements. The store's balances stay.
    void ResetData();
};
