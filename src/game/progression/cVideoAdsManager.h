#pragma once

#include "engine/core/Component.h"
#include "game/flow/cGameManager.h"
#include "ui/cPage.h"

#include <string>

/// Trades a rewarded video for free gems, a continue, a tape or a doubled gift: it starts the video, waits for it to
/// close, and gives what it earned. It updates only while a video is pending.
class cVideoAdsManager final : public engine::Component {
public:
    enum class eAdType {
        NONE = 0,
        DISABLE_ADS = 1,
        FREE_GEMS = 2,
        CONTINUE_CRASH = 3,
        CONTINUE_JUMP = 4,
        CONTINUE_LAND = 5,
        LOCKERS = 6,
        DOUBLE_REWARD = 7,
    };

    /// How the advert plug-in knows a kind of video and its reward.
    struct sAdsData {
        const char* m_Location;
        const char* m_Currency;
    };

    /// Ignored while busy. `controllingPage` is hidden for the video and comes back if it pays nothing;
    /// `onSuccessState` is entered if it pays. They may be NOT_SET and NONE.
    void AttemptToWatchVideo(eAdType type, cGameManager::eState onSuccessState, cPage::ePage controllingPage);
    /// An advert is on screen, or its outcome has not been handled yet.
    bool IsBusy() const;
    void AdvertsHaveAudio(bool hasAudio);

    static std::string GetLocation(eAdType type);
    static std::string GetCurrency(eAdType type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ReportUnavailable();
    void ReportNotComplete();
    void GiveReward(int amount);

    bool m_ViewAttempted = false;
    cGameManager::eState m_OnSuccessState = cGameManager::eState::NONE;
    eAdType m_CurrentAdType = eAdType::NONE;
    cPage::ePage m_ControllingPage = cPage::ePage::NOT_SET;
};
