/*
 * Decides from stored launch counts and the runs of this session whether the message page may
 * open. OnStart settles, once per launch, which of two counters applies: the one since the install
 * or the one since the build first changed. CanShowInterstitial compares that count and the runs
 * with the tweakables, and ShowInterstitial notes the run count so that the same run cannot bring
 * the page up twice.
 */
#include "framework/remotedata/VQMessageManager.h"

#include "engine/core/Object.h"
#include "framework/ads/AdFrameworkManager.h"
#include "framework/app/VantApp.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "framework/util/StoredValues.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "ui/cUIManager.h"

using engine::Prefs;

namespace Vantor {
namespace {

constexpr const char* m_vq_message_noupdate_count = "crc_vq_message_no_update_count";
constexpr const char* m_vq_message_updated_count = "crc_vq_message_updated_count";
constexpr const char* m_vq_message_last_p4_key = "crc_vq_message_last_p4_key";

int RunsThisSession() {
    return Prefs::GetInt("prefs_key_runs_per_session");
}

} // namespace

void VQMessageManager::OnCreate() {
    if (m_Instance) {
        GetObject().Destroy();
        return;
    }
    m_Instance = this;
}

void VQMessageManager::OnStart() {
    const int build = VantApp::m_Instance->m_P4Version;
    // With no build stored, counting starts at 0 and m_nSessions stays 0 for this launch.
    if (!Prefs::Has(m_vq_message_last_p4_key)) {
        Prefs::SetInt(m_vq_message_noupdate_count, 0);
    } else if (Prefs::Has(m_vq_message_updated_count)) {
        // Once this counter exists it is used whatever the build, so a second update does not
        // start the count again.
        m_bAppHasBeenUpdated = true;
        m_nSessions = IncreaseStoredInt(m_vq_message_updated_count);
    } else if (Prefs::GetInt(m_vq_message_last_p4_key) == build) {
        m_nSessions = IncreaseStoredInt(m_vq_message_noupdate_count);
    } else {
        m_bAppHasBeenUpdated = true;
        Prefs::SetInt(m_vq_message_updated_count, 0);
    }
    // Stored last, because the branches above compare with the build of the launch before.
    Prefs::SetInt(m_vq_message_last_p4_key, build);
}

bool VQMessageManager::IsBusy() const {
    return Hub()->m_UIManager->IsPageActive(cPage::ePage::VQ_MESSAGE_SCREEN);
}

bool VQMessageManager::CanShowInterstitial(bool bForced) const {
    if (IsBusy() || AdFrameworkManager::m_Instance->IsActive() || bForced)
        return false;
    const cTweakablesManager& tweakables = *Hub()->m_TweakablesManager;
    const int runs = RunsThisSession();
    const int sessionsNeeded = m_bAppHasBeenUpdated ? tweakables.m_NumberOfPostUpdateSessionsBeforeVQMessage
                                                    : tweakables.m_NumberOfSessionsBeforeVQMessage;
    // m_LastSessionRunCount starts at -1, so 0 runs pass that test. After the page was shown at 3
    // runs, it takes 4.
    return runs >= tweakables.m_NumberOfRunsBeforeVQMessage && runs > m_LastSessionRunCount &&
           m_nSessions >= sessionsNeeded && RemoteData::cRemoteDataManager::m_Instance->HasGotNewVQMessage();
}

bool VQMessageManager::ShowInterstitial(bool bForced) {
    if (!CanShowInterstitial(bForced))
        return false;
    m_LastSessionRunCount = RunsThisSession();
    Hub()->m_UIManager->ShowPage(cPage::ePage::VQ_MESSAGE_SCREEN);
    return true;
}

} // namespace Vantor
