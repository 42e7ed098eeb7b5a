#pragma once

#include "engine/core/Component.h"

class cAnalyticsManager;
class cCameraManager;
class cCharacterManager;
class cDifficultyManager;
class cEffectsManager;
class cFreeGemsManager;
class cFreeGiftManager;
class cGameManager;
class cGameStartManager;
class cInputManager;
class cJumpManager;
class cLockerManager;
class cMountainManager;
class cObstaclePatternManager;
class cPremiumPickupManager;
class cPrivacyScreen;
class cSaveDataComponent_Player;
class cSaveDataComponent_Stats;
class cScoreManager;
class cSnowboardUnlockManager;
class cTweakablesManager;
class cUI_3D_ObjectsPool;
class cUIManager;
class cVideoAdsManager;

namespace Vantor {
class cRateMeManager;
class cUserNotificationManager;
namespace RemoteData {
class cAnalyticsABHelper;
class cRemoteDataManager;
} // namespace RemoteData
namespace SaveData {
class cSaveDataComponent_Achievements;
}
namespace Store {
class cVantStoreManager;
}
namespace UI {
class cUIBackButtonManager;
}
namespace VQSocial {
class cGameCenterManager;
class cGoogleServicesManager;
class cSocialPlayerManager;
} // namespace VQSocial
} // namespace Vantor

/// The hub: the way from any part of the game to any manager. It is created before them all and outlives scenes.
/// It also seeds chance and keeps the graphics quality.
class cMasterManager final : public engine::Component {
public:
    enum class eQuality { LOW, MEDIUM, HIGH };

    /// A later hub replaces an earlier one.
    static inline engine::Ref<cMasterManager> m_Instance;
    static engine::Ref<cMasterManager> GetInstance() { return m_Instance; }

    // The game's managers. Each writes itself here when it is created.
    engine::Ref<cUIManager> m_UIManager;
    engine::Ref<cJumpManager> m_JumpManager;
    engine::Ref<cGameManager> m_GameManager;
    engine::Ref<cScoreManager> m_ScoreManager;
    engine::Ref<cInputManager> m_InputManager;
    engine::Ref<cCameraManager> m_CameraManager;
    engine::Ref<cLockerManager> m_LockerManager;
    engine::Ref<cPrivacyScreen> m_PrivacyScreen;
    engine::Ref<cEffectsManager> m_EffectsManager;
    engine::Ref<cFreeGiftManager> m_FreeGiftManager;
    engine::Ref<cVideoAdsManager> m_VideoAdsManager;
    engine::Ref<cMountainManager> m_MountainManager;
    engine::Ref<cFreeGemsManager> m_FreeGemsManager;
    engine::Ref<cGameStartManager> m_GameStartManager;
    engine::Ref<cCharacterManager> m_CharacterManager;
    engine::Ref<cUI_3D_ObjectsPool> m_3DUI_ObjectsPool;
    engine::Ref<cTweakablesManager> m_TweakablesManager;
    engine::Ref<cDifficultyManager> m_DifficultyManager;
    engine::Ref<Vantor::RemoteData::cAnalyticsABHelper> m_AnalyticsABHelper;
    engine::Ref<cPremiumPickupManager> m_PremiumPickupManager;
    engine::Ref<cObstaclePatternManager> m_ObstaclePatternManager;
    engine::Ref<cSnowboardUnlockManager> m_SnowboardUnlockManager;

    // The framework's singletons: the first one found, for as long as it lives. Empty while there is none.
    engine::Ref<cAnalyticsManager> m_AnalyticsManager();
    engine::Ref<cSaveDataComponent_Stats> m_SaveDataStats();
    engine::Ref<Vantor::cRateMeManager> m_RateMeManager();
    engine::Ref<cSaveDataComponent_Player> m_SaveDataPlayer();
    engine::Ref<Vantor::Store::cVantStoreManager> m_StoreManager();
    engine::Ref<Vantor::UI::cUIBackButtonManager> m_BackButtonManager();
    engine::Ref<Vantor::VQSocial::cSocialPlayerManager> m_SocialManager();
    engine::Ref<Vantor::cUserNotificationManager> m_NotificationManager();
    engine::Ref<Vantor::VQSocial::cGameCenterManager> m_GameCenterManager();
    engine::Ref<Vantor::RemoteData::cRemoteDataManager> m_RemoteDataManager();
    engine::Ref<Vantor::VQSocial::cGoogleServicesManager> m_GoogleServicesManager();
    engine::Ref<Vantor::SaveData::cSaveDataComponent_Achievements> m_Achievements();

    // Graphics quality.
    eQuality m_CurrentQuality = eQuality::HIGH;
    eQuality GetQualityLevel() const { return m_CurrentQuality; }
    /// Applies the level with its frame rate, and remembers it for the next launch.
    void SetQualityLevel(eQuality newQuality);
    void SetupDefaultQuality() { SetQualityLevel(eQuality::MEDIUM); }

private:
    void OnCreate() override;

    engine::Ref<cAnalyticsManager> m_PrivateAnalyticsManager;
    engine::Ref<cSaveDataComponent_Stats> m_PrivateStatsSave;
    engine::Ref<Vantor::cRateMeManager> m_PrivateRateMeManager;
    engine::Ref<cSaveDataComponent_Player> m_PrivatePlayerSave;
    engine::Ref<Vantor::Store::cVantStoreManager> m_PrivateStoreManager;
    engine::Ref<Vantor::UI::cUIBackButtonManager> m_PrivateBackButtonManager;
    engine::Ref<Vantor::VQSocial::cSocialPlayerManager> m_PrivateSocialManager;
    engine::Ref<Vantor::cUserNotificationManager> m_PrivateNotificationManager;
    engine::Ref<Vantor::VQSocial::cGameCenterManager> m_PrivateGameCenterManager;
    engine::Ref<Vantor::RemoteData::cRemoteDataManager> m_PrivateRemoteDataManager;
    engine::Ref<Vantor::VQSocial::cGoogleServicesManager> m_PrivateGoogleServicesManager;
    engine::Ref<Vantor::SaveData::cSaveDataComponent_Achievements> m_PrivateAchievements;
};

/// The hub, for short: `Hub()->m_GameManager`.
inline const engine::Ref<cMasterManager>& Hub() {
    return cMasterManager::m_Instance;
}
