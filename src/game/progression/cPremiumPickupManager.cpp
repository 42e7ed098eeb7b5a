/*
 * Keeps a spawn chance, which decides whether a stage carries the pickup, and a timed offer of one
 * character. The chance is planned from the saved value and from what happened to the last planned
 * pickup. Of the offer, the character and the start date go to the player record, while the end is
 * worked out again from the start and the tuned length on each start or load. A new offer picks
 * its character first and sets its times after that.
 */
#include "game/progression/cPremiumPickupManager.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "platform/localisation/Localisation.h"

using namespace engine;
using platform::Localisation;
using Player = cSaveDataComponent_Player;

namespace {

constexpr float FULL_CHANCE = 100;
constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;
/// The length can be tuned remotely, and the end has to stay a real date.
constexpr double LONGEST_OFFER = 3650.0 * DAY;

const cTweakablesManager& Tuning() {
    return *Hub()->m_TweakablesManager;
}

/// Seconds on the face of the wall clock, so that an offer ends at the time of day at which it began.
double WallSeconds(const DateTime& date) {
    // Reads the local date's fields as if they were UTC, so the result suits comparing and
    // subtracting such dates, not real UTC times.
    return Clock::FromUtc(date);
}

bool IsSet(const DateTime& date) {
    return WallSeconds(date) > WallSeconds(Player::cSaveDataPlayer::ZERO_DATE);
}

double OfferLength() {
    // Summed as doubles because whole seconds can outgrow a 32-bit int: 25,000 days are
    // 2,160,000,000 seconds. The clamp then turns a negative sum into 0 and 4,000 days into 3,650.
    const double seconds = double{DAY} * Tuning().m_OfferTimeDays + double{HOUR} * Tuning().m_OfferTimeHours +
                           double{MINUTE} * Tuning().m_OfferTimeMinutes + Tuning().m_OfferTimeSeconds;
    return Clamp(seconds, 0.0, LONGEST_OFFER);
}

bool IsOwned(int rosterIndex) {
    return Hub()->m_CharacterManager->m_Characters.at(rosterIndex).m_Unlocked;
}

float DrawBaseChance() {
    return Random::Range(Tuning().m_PremiumPickupBaseMinSpawnChance, Tuning().m_PremiumPickupBaseMaxSpawnChance);
}

} // namespace

void cPremiumPickupManager::OnCreate() {
    // The first manager to register stays; a later one leaves the hub as it is.
    if (!Hub()->m_PremiumPickupManager)
        Hub()->m_PremiumPickupManager = this;
}

bool cPremiumPickupManager::CalculateShouldSpawnPremiumPickup() {
    const int tutorial = Prefs::GetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE);
    // Leaving here keeps the saved chance and the flags from the last plan untouched.
    if (Tuning().m_bCanPurchasePremiumCharacters || tutorial < cGlobalData::PREMIUM_TUTORIAL_TRIAL_ENDED ||
        Hub()->m_CharacterManager->CalculateLockedPremiumCount() == 0)
        return false;

    float chance = Player::Record().GetPremiumSpawnPickupChance();
    // The flag waits for a level 1 plan and is used up there, replacing whatever chance was saved.
    if (m_bCompletedTutorialLastRun && Hub()->m_GameManager->m_RunData->m_nLevel == 1) {
        m_bCompletedTutorialLastRun = false;
        chance = Random::Range(Tuning().m_PremiumPickupMinSpawnChanceAfterTutorial,
                               Tuning().m_PremiumPickupMaxSpawnChanceAfterTutorial);
    } else if (m_bShouldSpawnPickup) {
        chance = ChanceAfterPlannedPickup();
    }
    Player::Record().SetPremiumSpawnPickupChance(chance);

    m_bPlayerTookPickup = false;
    m_bPlayerHasSeenPickup = false;
    // A chance of 85 plans no pickup and stays saved for the next plan; 100 or more plans one. The
    // flags are reset this late because ChanceAfterPlannedPickup reads them above.
    m_bShouldSpawnPickup = chance >= FULL_CHANCE;
    return m_bShouldSpawnPickup;
}

float cPremiumPickupManager::ChanceAfterPlannedPickup() const {
    // Taken is tested before seen, so a pickup that was both goes back to the base chance. One
    // that was neither keeps the full chance, and the next plan carries it again.
    if (m_bPlayerTookPickup)
        return DrawBaseChance();
    if (m_bPlayerHasSeenPickup)
        return Random::Range(Tuning().m_PremiumPickupMinSpawnChanceAfterMissing,
                             Tuning().m_PremiumPickupMaxSpawnChanceAfterMissing);
    return FULL_CHANCE;
}

void cPremiumPickupManager::IncreaseChance() {
    // Counts towards the next plan only if the last one had no pickup; otherwise that plan draws a
    // chance of its own.
    Player::Record().IncreasePremiumSpawnPickupChance(
        Random::Range(Tuning().m_PremiumPickupMinSpawnChanceIncrease, Tuning().m_PremiumPickupMaxSpawnChanceIncrease));
}

void cPremiumPickupManager::PlayerTookPremiumPickup() {
    // The flag below is held in memory, so the base chance is put in the record at once; the next
    // plan draws again.
    Player::Record().SetPremiumSpawnPickupChance(DrawBaseChance());
    m_bPlayerTookPickup = true;
}

bool cPremiumPickupManager::HasOfferRunning() const {
    return IsSet(m_OfferStart) && IsSet(m_OfferEnds);
}

int cPremiumPickupManager::GetCurrentOfferIndex() const {
    const int offered = Player::Record().GetOfferCharacter();
    // The sign is tested before IsOwned, which needs a real roster index. Time is not looked at,
    // so an offer that has run out still gives its character.
    return HasOfferRunning() && offered >= 0 && !IsOwned(offered) ? offered : -1;
}

int cPremiumPickupManager::GetOrCreateOfferIndex() {
    const int current = GetCurrentOfferIndex();
    return current >= 0 ? current : CreateNewOffer();
}

int cPremiumPickupManager::CreateNewOffer() {
    const int index = GenerateNextUnlockCharacterIndex();
    // Without a character the times stay as they were, though the record already holds the
    // negative index.
    if (index >= 0)
        SetOfferTimes(Clock::LocalNow());
    return index;
}

int cPremiumPickupManager::GenerateNextUnlockCharacterIndex() {
    auto& record = Player::Record();
    const int offered = record.GetOfferCharacter();
    const int first = Tuning().m_FirstPremiumUnlockIndex;
    // With 12 as the first index, nothing offered yet and 12 locked, both the previous and the
    // current character become 12. If 7 was on offer, 7 becomes the previous one and a locked
    // character is drawn. If nothing was offered but 12 is owned, the previous one is left alone.
    const bool isFirstOffer = offered < 0 && !IsOwned(first);
    if (isFirstOffer || offered >= 0)
        record.SetPreviousOfferCharacter(isFirstOffer ? first : offered);
    record.SetOfferCharacter(isFirstOffer ? first : Hub()->m_CharacterManager->GetRandomLockedPremiumCharacterIndex());
    return record.GetOfferCharacter();
}

void cPremiumPickupManager::SetOfferTimes(const DateTime& start) {
    StartOfferAt(start);
    Player::Record().SetOfferStartDate(start);
}

bool cPremiumPickupManager::TryLoadOfferSavedData() {
    m_OfferStart = m_OfferEnds = Player::Record().GetOfferStartDate();
    if (!IsSet(m_OfferStart))
        return false;
    // The end is not saved, so a changed length also applies to an offer begun earlier.
    StartOfferAt(m_OfferStart);
    KeepOfferStartPast();
    return true;
}

void cPremiumPickupManager::OnPause(bool paused) {
    if (!paused)
        KeepOfferStartPast();
}

void cPremiumPickupManager::KeepOfferStartPast() {
    // With a 72-hour offer and the clock set back 24 hours past its start, 96 hours would be left;
    // restarting now brings that back to 72.
    if (const DateTime now = Clock::LocalNow(); HasOfferRunning() && WallSeconds(m_OfferStart) > WallSeconds(now))
        SetOfferTimes(now);
}

void cPremiumPickupManager::StartOfferAt(const DateTime& start) {
    // Does not save, so loading can use it without writing the date back.
    m_OfferStart = start;
    m_OfferEnds = Clock::ToUtc(WallSeconds(start) + OfferLength());
}

double cPremiumPickupManager::GetOfferTimeRemaining() const {
    return WallSeconds(m_OfferEnds) - WallSeconds(Clock::LocalNow());
}

std::string cPremiumPickupManager::GetOfferTimeString() const {
    const int seconds = ToInt(GetOfferTimeRemaining());
    if (seconds <= 0)
        return {};
    // Days stay within the hours: 90,061 seconds give 25 hours, 1 minute and 1 second.
    return fmt::format("{}{} {}{} {}{}", seconds / HOUR, Localisation::Get("UI/LimitedTimeCharacter/HourAbr"),
                       seconds % HOUR / MINUTE, Localisation::Get("UI/LimitedTimeCharacter/MinuteAbr"),
                       seconds % MINUTE, Localisation::Get("UI/LimitedTimeCharacter/SecondAbr"));
}

void cPremiumPickupManager::PrintInfo(std::string_view text) {
    Log::Info("[Premium Pick-up Manager] {0}", text);
}
