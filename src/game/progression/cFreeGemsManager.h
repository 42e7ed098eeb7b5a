#pragma once

#include "engine/core/Component.h"
#include "game/flow/ITweakable.h"

/// Decides when the title offers gems for a video: soon again for a player who watches, and after a long wait for one
/// who declines. Thresholds are finished runs; the count and the current threshold are in the player's record.
class cFreeGemsManager final : public engine::Component, public ITweakable {
public:
    /// The tunable values replace these three at creation.
    int m_FirstThreshold = 8;
    int m_WatchedOneVideoThreshold = 3;
    int m_ContinuingThreshold = 8;

    bool CanShowFreeGems() const;
    /// Chooses the wait until the next offer. It is stored with the next save.
    void CalculateThreshold(bool bVideoWatched);
    void WatchedVideo() { CalculateThreshold(true); }
    /// Declines the offer and returns to the title.
    void LeavePopup();

    void UpdateTweakables() override;
    void RegisterForTweakablesUpdate() override;

private:
    void OnCreate() override;
    void OnStart() override;
};
