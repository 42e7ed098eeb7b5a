/*
 * Holds this game's conditions for a rating request: a pleased moment, enough launches and enough
 * completed runs, plus a wait after a refusal. The HasPassed methods only read these, while the
 * Pass methods build on them and also clear the flag for the pleased moment.
 */
#include "framework/ratings/cRateMeRules_Tundrel.h"

#include "framework/ratings/cRateMeManager.h"
#include "framework/util/StoredValues.h"
#include "framework/util/UnixTime.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"

using namespace engine;
using namespace Vantor;

void cRateMeRules_Tundrel::SetupRules() {
    ReadOrCreateInt(m_TimeFirstPlayedKey, UnixTime::Now());
    // SetupRules runs once per launch, so this counts launches. With a minimum of 2, a new
    // player's first launch is refused.
    IncreaseStoredInt(m_SessionsStartedKey);
}

void cRateMeRules_Tundrel::OnVersionUpgraded() {
    Prefs::SetInt(m_SessionsStartedKey, 0);
    Prefs::SetInt(m_TimeFirstPlayedKey, UnixTime::Now());
}

bool cRateMeRules_Tundrel::PassRulesForFirstRequest() {
    const bool passed = HasPassedRulesForFirstRequest();
    // The flag is cleared even when the answer is no, so one pleased moment serves one check.
    m_PassedAdditionalConditions = false;
    return passed;
}

bool cRateMeRules_Tundrel::PassRulesForNewVersionRequest() {
    return PassRulesForFirstRequest();
}

bool cRateMeRules_Tundrel::PassRulesForReRequest() {
    // The wait is tested first, so a check made too early does not use up the pleased moment.
    return HasWaitedSinceLastRequest() && PassRulesForFirstRequest();
}

bool cRateMeRules_Tundrel::HasPassedRulesForFirstRequest() const {
    return m_PassedAdditionalConditions && Prefs::GetInt(m_SessionsStartedKey) >= m_DontShowBeforePlaySessions &&
           Hub()->m_SaveDataStats()->GetNumberOfCompletedRuns() >= Hub()->m_TweakablesManager->m_NumberOfRunsForRateMe;
}

bool cRateMeRules_Tundrel::HasPassedRulesForReRequest() const {
    return HasWaitedSinceLastRequest() && HasPassedRulesForFirstRequest();
}

bool cRateMeRules_Tundrel::HasPassedRulesForNewVersionRequest() const {
    return HasPassedRulesForFirstRequest();
}

bool cRateMeRules_Tundrel::HasWaitedSinceLastRequest() const {
    // Needs the manager instance. At 86400 seconds, a request is possible again exactly one day
    // after the last.
    return cRateMeManager::m_Instance->GetTimeSinceLastAsked() >= m_TimeBetwenRequests;
}
