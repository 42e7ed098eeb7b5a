/*
 * Hands the analytics service's A/B value to the asset set that OnStart looked up, as its variant
 * suffix.
 */
#include "framework/remotedata/cAnalyticsABHelper.h"

#include "framework/remotedata/cRemoteAssetData.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "game/flow/cMasterManager.h"
#include "platform/analytics/Analytics.h"

namespace Vantor::RemoteData {

void cAnalyticsABHelper::OnCreate() {
    Hub()->m_AnalyticsABHelper = this;
}

void cAnalyticsABHelper::OnStart() {
    m_RemoteAssetData = Hub()->m_RemoteDataManager()->GetRemoteDataSetWithName(ASSET_SET_NAME).As<cRemoteAssetData>();
}

bool cAnalyticsABHelper::RefreshABStatus() {
    const platform::Analytics& service = platform::Analytics::Get();
    if (!service.IsRemoteConfigsReady() || !m_RemoteAssetData)
        return false;
    // SetVariantSuffix returns early when the suffix is already in use, so a repeated refresh with
    // the same value does not apply the assets again.
    m_RemoteAssetData->SetVariantSuffix(service.GetRemoteConfigsValueAsString("ab_remote_data", ""));
    return true;
}

} // namespace Vantor::RemoteData
