/*
 * Restores the stored graphics quality at creation, then publishes itself as the hub. A change of
 * quality goes through SetQualityLevel, which both applies and stores it. The framework's
 * singletons are looked up on demand and kept in one private field each.
 */
#include "game/flow/cMasterManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Quality.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "framework/notifications/cUserNotificationManager.h"
#include "framework/ratings/cRateMeManager.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "framework/savedata/cSaveDataComponent_Achievements.h"
#include "framework/social/cGameCenterManager.h"
#include "framework/social/cGoogleServicesManager.h"
#include "framework/social/cSocialPlayerManager.h"
#include "framework/ui/cUIBackButtonManager.h"
#include "game/flow/cGlobalData.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"

using namespace engine;
using namespace Vantor;

namespace {

constexpr int LOW_FRAME_RATE = 30;
constexpr int FULL_FRAME_RATE = 60;

// Fills the cache only while it is empty. An empty instance leaves it empty, so after a call made
// too early the next one simply looks again. While the cached object lives, a newer instance is
// ignored.
template <class T>
Ref<T> Cached(Ref<T>& cache, const Ref<T>& instance) {
    if (!cache)
        cache = instance;
    return cache;
}

} // namespace

void cMasterManager::OnCreate() {
    Random::Seed(static_cast<std::uint64_t>(Clock::LocalNow().millisecond));

    const int stored = Prefs::GetInt(cGlobalData::PREF_KEY_QUALITY_LEVEL, static_cast<int>(eQuality::MEDIUM));
    // A number outside the enum is pulled to the nearest end: 7 becomes HIGH and -1 becomes LOW.
    // SetQualityLevel then writes the corrected value back. With nothing stored, the level is
    // MEDIUM.
    SetQualityLevel(Clamp(static_cast<eQuality>(stored), eQuality::LOW, eQuality::HIGH));

    GetObject().KeepAcrossScenes();
    // Published last, so whoever reaches this hub finds the quality already set in place of the
    // field's initial HIGH.
    m_Instance = this;
}

void cMasterManager::SetQualityLevel(eQuality newQuality) {
    m_CurrentQuality = newQuality;
    // The cast passes the number on unchanged, so 0, 1 and 2 must stand for the same levels in
    // Quality::Level.
    Quality::Set(static_cast<Quality::Level>(newQuality));
    // Only LOW halves the frame rate, to 30; MEDIUM and HIGH both ask for 60.
    Time::SetTargetFrameRate(newQuality == eQuality::LOW ? LOW_FRAME_RATE : FULL_FRAME_RATE);
    Prefs::SetInt(cGlobalData::PREF_KEY_QUALITY_LEVEL, static_cast<int>(newQuality));
    Prefs::Save();
}

// Like the accessors below, this reads the singleton's static anew while its cache is empty. The
// result can be empty, so test it wherever the singleton may not exist yet.
Ref<cAnalyticsManager> cMasterManager::m_AnalyticsManager() {
    return Cached(m_PrivateAnalyticsManager, cAnalyticsManager::m_Instance);
}

Ref<cSaveDataComponent_Stats> cMasterManager::m_SaveDataStats() {
    return Cached(m_PrivateStatsSave, cSaveDataComponent_Stats::m_sInstance);
}

Ref<cRateMeManager> cMasterManager::m_RateMeManager() {
    return Cached(m_PrivateRateMeManager, cRateMeManager::m_Instance);
}

Ref<cSaveDataComponent_Player> cMasterManager::m_SaveDataPlayer() {
    return Cached(m_PrivatePlayerSave, cSaveDataComponent_Player::m_sInstance);
}

Ref<Store::cVantStoreManager> cMasterManager::m_StoreManager() {
    return Cached(m_PrivateStoreManager, Store::cVantStoreManager::m_Instance);
}

Ref<UI::cUIBackButtonManager> cMasterManager::m_BackButtonManager() {
    return Cached(m_PrivateBackButtonManager, UI::cUIBackButtonManager::m_Instance);
}

Ref<VQSocial::cSocialPlayerManager> cMasterManager::m_SocialManager() {
    return Cached(m_PrivateSocialManager, VQSocial::cSocialPlayerManager::m_Instance);
}

Ref<cUserNotificationManager> cMasterManager::m_NotificationManager() {
    return Cached(m_PrivateNotificationManager, cUserNotificationManager::m_Instance);
}

Ref<VQSocial::cGameCenterManager> cMasterManager::m_GameCenterManager() {
    return Cached(m_PrivateGameCenterManager, VQSocial::cGameCenterManager::m_Instance);
}

Ref<RemoteData::cRemoteDataManager> cMasterManager::m_RemoteDataManager() {
    return Cached(m_PrivateRemoteDataManager, RemoteData::cRemoteDataManager::m_Instance);
}

Ref<VQSocial::cGoogleServicesManager> cMasterManager::m_GoogleServicesManager() {
    return Cached(m_PrivateGoogleServicesManager, VQSocial::cGoogleServicesManager::m_Instance);
}

Ref<SaveData::cSaveDataComponent_Achievements> cMasterManager::m_Achievements() {
    return Cached(m_PrivateAchievements, SaveData::cSaveDataComponent_Achievements::m_sInstance);
}
