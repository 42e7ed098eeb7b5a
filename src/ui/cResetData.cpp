/*
 * Runs four resets in a row; the store manager, the save manager and the social agent must exist
 * before ResetData is called.
 */
#include "ui/cResetData.h"

#include "engine/core/Prefs.h"
#include "framework/savedata/cSaveDataManager.h"
#include "framework/social/cNativeSocial.h"
#include "game/progression/cVantStoreManager.h"

void cResetData::ResetData() {
    Vantor::Store::cVantStoreManager::m_Instance->ResetStoreState();
    Vantor::SaveData::cSaveDataManager::m_Instance->DeleteSave();
    engine::Prefs::DeleteAll();
    Vantor::VQSocial::cNativeSocial::g_Agent->ResetAchievements();
}
