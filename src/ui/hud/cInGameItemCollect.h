#pragma once

#include "engine/core/Component.h"

class cUiGemPickup;
class cUiTapePickup;

/// Where the course and the super jump tell the HUD of a pickup. It registers with both when it starts.
class cInGameItemCollect final : public engine::Component {
public:
    void CollectGem(int amount);
    /// Also gives the player the tape.
    void CollectTape();

    engine::Ref<cUiTapePickup> m_TapePickup;
    engine::Ref<cUiGemPickup> m_GemPickup;

private:
    void OnStart() override;
};
