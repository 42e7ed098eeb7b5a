#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Component.h"

#include <string>

/// The timed offer of one premium character, and whether a stage carries it as a pickup.
///
/// The pickup's "chance" is a meter: it fills with stages and runs, and a stage has the pickup when it reaches 100.
/// Dates are on the local wall clock, and characters are roster indexes, -1 for none.
class cPremiumPickupManager final : public engine::Component {
public:
    // The pickup

    /// Plans the stage that is starting.
    bool CalculateShouldSpawnPremiumPickup();
    void IncreaseChance();
    void PlayerTookPremiumPickup();
    void PlayerSeenPickup() { m_bPlayerHasSeenPickup = true; }
    void SetChanceToTutorialCompletion() { m_bCompletedTutorialLastRun = true; }

    // The offer

    /// An offer has been started. It may have run out: `cOfferTimeDisplay` renews it.
    bool HasOfferRunning() const;
    /// -1 also when the offered character has become owned.
    int GetCurrentOfferIndex() const;
    int GetOrCreateOfferIndex();
    int CreateNewOffer();
    int GenerateNextUnlockCharacterIndex();
    /// Saves.
    void SetOfferTimes(const engine::DateTime& start);
    bool TryLoadOfferSavedData();
    /// An offer that a clock set back has left starting in the future starts again now, so that none lasts longer
    /// than its length. Saves when it does.
    void KeepOfferStartPast();
    /// Seconds; negative after the end.
    double GetOfferTimeRemaining() const;
    /// "71h 59m 59s", or "" once it has run out.
    std::string GetOfferTimeString() const;
    const engine::DateTime& GetOfferStartDate() const { return m_OfferStart; }
    const engine::DateTime& GetOfferEndDate() const { return m_OfferEnds; }

    static void PrintInfo(std::string_view text);

    /// In year 1 while there is no offer.
    engine::DateTime m_OfferStart{.year = 1};
    engine::DateTime m_OfferEnds{.year = 1};

private:
    void OnCreate() override;
    void OnStart() override { TryLoadOfferSavedData(); }
    void OnPause(bool paused) override;
    void StartOfferAt(const engine::DateTime& start);
    float ChanceAfterPlannedPickup() const;

    bool m_bShouldSpawnPickup = false;
    bool m_bPlayerTookPickup = false;
    bool m_bPlayerHasSeenPickup = false;
    bool m_bCompletedTutorialLastRun = false;
};
