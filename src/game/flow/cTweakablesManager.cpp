/*
 * Overlays remote values on the built-in ones and tells the listeners. A table ties each remote
 * key to a field through a member pointer, and when the remote set arrives, KeyReader fills the
 * fields one by one from a single XML node. Listeners are then called to re-read them. One that
 * registers later is called at once, so it does not matter whether it comes before or after the
 * set.
 */
#include "game/flow/cTweakablesManager.h"

#include "engine/core/Object.h"
#include "framework/remotedata/cRemoteData.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "game/flow/cMasterManager.h"

#include <variant>

using namespace engine;
using namespace Vantor::RemoteData;

namespace {

using Tweakables = cTweakablesManager;

/// A whole number that sets a loop's length or a date, and so must not be whatever the file says.
struct Bounded {
    int Tweakables::*field;
    int highest;
};

struct RemoteKey {
    const char* name;
    // The field's own type picks the alternative, and with it the reader in KeyReader. Bounded
    // also points to an int, but as a type of its own it gets the clamping reader.
    std::variant<int Tweakables::*, float Tweakables::*, bool Tweakables::*, Bounded> value;
};

struct RemoteGroup {
    // Goes only to AddTweakableHeader. It plays no part in the lookup, so moving a key to another
    // group does not change where it is read from.
    const char* header;
    std::vector<RemoteKey> keys;
};

constexpr int MOST_GIFTED_GEMS = 10'000;
// This limit and the three below are the same year in ever smaller units: 365 days, 8,760 hours,
// 525,600 minutes and 31,536,000 seconds. Even all four together make 126,144,000 seconds, well
// within a 32-bit int.
constexpr int MOST_OFFER_DAYS = 365;
constexpr int MOST_OFFER_HOURS = MOST_OFFER_DAYS * 24;
constexpr int MOST_OFFER_MINUTES = MOST_OFFER_HOURS * 60;
constexpr int MOST_OFFER_SECONDS = MOST_OFFER_MINUTES * 60;

// clang-format off
const std::vector<RemoteGroup> REMOTE_GROUPS{
    {"<<Initial Gems>>", {
        {"initialGems", &Tweakables::m_nInitialGems}}},
    {"<<Currency>>", {
        {"premiumCharacterGemCost", &Tweakables::m_PremiumCharacterGemCost},
        {"premiumCharacterTutorialGems", Bounded{&Tweakables::m_FreeGemsPremiumGachaClaim, MOST_GIFTED_GEMS}}}},
    {"<<Scoring>>", {
        {"scoreForEmptyTile", &Tweakables::m_fScoreForEmptyTile},
        {"scoreForLowGrindrailTile", &Tweakables::m_fScoreForLowGrindrailTile},
        {"scoreForHighGrindrailTile", &Tweakables::m_fScoreForHighGrindrailTile},
        {"scoreForRampTile", &Tweakables::m_fScoreForRampTile},
        {"scoreForStageComplete", &Tweakables::m_fScoreForStageComplete},
        {"onFireMultiplier", &Tweakables::m_fOnFireMultiplier}}},
    {"<<Rate Me>>", {
        {"numberOfRunsForRateMe", &Tweakables::m_NumberOfRunsForRateMe}}},
    {"<<Lockers>>", {
        {"NumberOfLockerLossesToCheat", &Tweakables::m_NumberOfLockerLossesToCheat}}},
    {"<<Free Gems>>", {
        {"FreeGemsFirstThreshold", &Tweakables::m_FreeGemsFirstThreshold},
        {"FreeGemsWatchedOneVideoThreshold", &Tweakables::m_FreeGemsWatchedOneVideoThreshold},
        {"FreeGemsContinuingThreshold", &Tweakables::m_FreeGemsContinuingThreshold}}},
    {"<<Direction Speed Change>>", {
        {"directionSpeedChange", &Tweakables::m_DirectionSpeedChange}}},
    {"<<Show VQ Button>>", {
        {"showVQButton", &Tweakables::m_ShowVQButton}}},
    {"<<Continue Game>>", {
        {"watchToContinueAllowedCount", &Tweakables::m_nWatchToContinueAllowedCount}}},
    {"<<Goal Popup>>", {
        {"showGoalPopupOnEveryStage", &Tweakables::m_bShowGoalPopupOnEveryStage}}},
    {"<<Gem Spawn Rate>>", {
        {"spawnFirstGemPercentage", &Tweakables::m_nSpawnFirstGemPercentage},
        {"spawnSecondGemPercentage", &Tweakables::m_nSpawnSecondGemPercentage},
        {"spawnThirdGemPercentage", &Tweakables::m_nSpawnThirdGemPercentage}}},
    {"<<Premium Items>>", {
        {"CanPurchasePremiumCharacters", &Tweakables::m_bCanPurchasePremiumCharacters},
        {"premiumPickupMinSpawnChance", &Tweakables::m_PremiumPickupBaseMinSpawnChance},
        {"premiumPickupMaxSpawnChance", &Tweakables::m_PremiumPickupBaseMaxSpawnChance},
        {"premiumPickupMinChanceIncrease", &Tweakables::m_PremiumPickupMinSpawnChanceIncrease},
        {"premiumPickupMaxChanceIncrease", &Tweakables::m_PremiumPickupMaxSpawnChanceIncrease},
        {"premiumPickupMinChanceAfterMissing", &Tweakables::m_PremiumPickupMinSpawnChanceAfterMissing},
        {"premiumPickupMaxChanceAfterMissing", &Tweakables::m_PremiumPickupMaxSpawnChanceAfterMissing},
        {"premiumPickupMinSpawnChanceAfterTutorial", &Tweakables::m_PremiumPickupMinSpawnChanceAfterTutorial},
        {"premiumPickupMaxSpawnChanceAfterTutorial", &Tweakables::m_PremiumPickupMaxSpawnChanceAfterTutorial},
        {"premiumOfferTimeDays", Bounded{&Tweakables::m_OfferTimeDays, MOST_OFFER_DAYS}},
        {"premiumOfferTimeHours", Bounded{&Tweakables::m_OfferTimeHours, MOST_OFFER_HOURS}},
        {"premiumOfferTimeMinutes", Bounded{&Tweakables::m_OfferTimeMinutes, MOST_OFFER_MINUTES}},
        {"premiumOfferTimeSeconds", Bounded{&Tweakables::m_OfferTimeSeconds, MOST_OFFER_SECONDS}}}},
    {"<<VQ Message>>", {
        {"VQMessageAfterRuns", &Tweakables::m_NumberOfRunsBeforeVQMessage},
        {"VQMessageAfterSessions", &Tweakables::m_NumberOfSessionsBeforeVQMessage},
        {"VQMessageAfterUpdateSessions", &Tweakables::m_NumberOfPostUpdateSessionsBeforeVQMessage}}},
};
// clang-format on

/// Reads one key into its field. A key that is missing leaves the field as it is.
struct KeyReader {
    Tweakables& values;
    cRemoteData& data;
    const platform::XmlNode& node;
    const char* key;

    // The present value serves as the fallback, and that need not be the built-in one: if one set
    // raises initialGems from 5 to 8 and the next leaves the key out, it stays 8.
    void operator()(int Tweakables::*field) const { values.*field = data.GetIntFromXml(key, node, values.*field); }
    void operator()(float Tweakables::*field) const { values.*field = data.GetFloatFromXml(key, node, values.*field); }
    void operator()(bool Tweakables::*field) const { values.*field = data.GetBoolFromXml(key, node, values.*field); }
    void operator()(Bounded bounded) const {
        int& value = values.*bounded.field;
        // Negative input becomes 0 and anything too large becomes the limit, so
        // premiumOfferTimeDays turns -2 into 0 and 1000 into 365.
        value = Clamp(data.GetIntFromXml(key, node, value), 0, bounded.highest);
    }
};

} // namespace

void cTweakablesManager::OnCreate() {
    GetObject().KeepAcrossScenes();
    // The hub must exist by now, as it is written to without a test.
    Hub()->m_TweakablesManager = this;
}

void cTweakablesManager::OnStart() {
    // A set that has arrived already is handed over at once.
    cRemoteDataManager::RegisterComponent(this, &cTweakablesManager::onRemoteDataProcessed, REMOTE_SET_NAME);
}

// Undoes the subscription made in OnStart, which was given a pointer to this object.
void cTweakablesManager::OnDestroy() {
    cRemoteDataManager::UnregisterComponent(this);
}

// The listener must not be empty, since it is called right away. Register it once: a second entry
// means a second call on each update.
void cTweakablesManager::RegisterForTweakablesUpdate(Ref<ITweakable> usingTweakable) {
    m_TweakablesToUpdate.push_back(usingTweakable);
    usingTweakable->UpdateTweakables();
}

void cTweakablesManager::UpdateTweakables() {
    // Walks a copy, because a listener may register another while it is being called, and
    // push_back could then move the list underneath the loop. The newcomer misses this round but
    // was already called on registering. Listeners that are gone read as empty and are skipped.
    for (const Ref<ITweakable>& listener : std::vector(m_TweakablesToUpdate))
        if (listener)
            listener->UpdateTweakables();
}

void cTweakablesManager::onRemoteDataProcessed(cRemoteData& remoteData, std::string_view crcName) {
    if (crcName != REMOTE_SET_NAME)
        return;
    const platform::XmlNode node = remoteData.GetNodeFromXML(REMOTE_SET_NAME, {});
    cRemoteData::AddTweakableHeader("-----Tweakable Values-----");
    for (const RemoteGroup& group : REMOTE_GROUPS) {
        cRemoteData::AddTweakableHeader(group.header);
        for (const RemoteKey& key : group.keys)
            std::visit(KeyReader{*this, remoteData, node, key.name}, key.value);
    }
    // Comes after the last key, so listeners see the whole set together, such as a minimum chance
    // with its matching maximum.
    UpdateTweakables();
}
