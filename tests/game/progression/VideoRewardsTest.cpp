/*
 * Plays scripted sessions to check what a rewarded video gives and what it does to the rest of the
 * game. The tests press buttons by name through the script and then read the save record, the gem
 * balance or the audio sources directly. They cover the free gems offer, the sound during a video,
 * the reward kept from an earlier one, and the alert when there is no video.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "framework/ads/AdFrameworkInterface.h"
#include "framework/ads/AdFrameworkManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "platform/device/DeviceOverlays.h"
#include "support/ScriptTest.h"
#include "ui/cUIManager.h"

using namespace engine;

namespace {

class VideoRewardsTest : public ScriptTest {
protected:
    VideoRewardsTest() { SkipTutorials(); }

    /// Gives up one run after another until the title offers free gems, and answers how many that took.
    int RunsUntilOffer() {
        // Gives up after 19 runs, so that an offer that never comes fails the comparison with -1
        // and does not hang the test.
        for (int runs = 1; runs < 20; ++runs) {
            Include("short_run.inc");
            if (Hub()->m_UIManager->IsPageActive(cPage::ePage::FREE_GEMS_SCREEN))
                return runs;
        }
        return -1;
    }

    static std::vector<AudioClip> Audible() {
        std::vector<AudioClip> clips;
        // A held source still counts as playing, so it has to be left out to get what can really
        // be heard.
        for (const AudioSource* source : AudioSource::All())
            if (source->IsPlaying() && !source->IsHeld())
                clips.push_back(source->PlayingClip());
        return clips;
    }

    static int Gems() { return Hub()->m_StoreManager()->GetItemBalance("currency_gems"); }
};

TEST_F(VideoRewardsTest, FreeGemsComeSoonerForAPlayerWhoWatchesAndPayFive) {
    // With a head start no offer falls on the tenth run, whose new board would take its turn on the title.
    constexpr int HEAD_START = 6;
    Play("until buttons TITLE_SCREEN_PLAY");
    cSaveDataComponent_Player::Record().m_nFreeGemsGameCount = HEAD_START;

    // The count starts at 6, so the first offer comes 4 runs later, at 10. Once that video is
    // watched the next offer takes 3 runs.
    for (const int runs : {10 - HEAD_START, 3}) {
        ASSERT_EQ(RunsUntilOffer(), runs);
        const int before = Gems();
        // A video closed after a second pays nothing and leaves the offer standing, so the same
        // button can be pressed again for the video that is watched to its end.
        Play(R"(press FREE_GEMS_WATCH_AD
                wait 1
                press OVERLAY_CLOSE
                until buttons FREE_GEMS_WATCH_AD 2)");
        EXPECT_EQ(Gems(), before);
        Play("press FREE_GEMS_WATCH_AD\nuntil buttons TITLE_SCREEN_PLAY 8");
        EXPECT_EQ(Gems(), before + 5);
    }
    EXPECT_EQ(RunsUntilOffer(), 5);
    Play("press FREE_GEMS_LEAVE\nuntil buttons TITLE_SCREEN_PLAY 2");
    EXPECT_EQ(cSaveDataComponent_Player::Record().m_nFreeGemsThreshold, 10);
}

TEST_F(VideoRewardsTest, TheGamesSoundPausesForAVideoAndComesBack) {
    Play("until buttons TITLE_SCREEN_PLAY\npress TITLE_SCREEN_PLAY\nuntil buttons CONTINUE_SCREEN_WATCH_AD");
    // The closed video goes first, and the second pass needs its button to be there again. That
    // pass lets the video run out by itself.
    for (const char* ending : {"press OVERLAY_CLOSE", "until overlay none"}) {
        EXPECT_FALSE(AudioListener::IsPaused());
        Play("press CONTINUE_SCREEN_WATCH_AD\nwait 1");
        EXPECT_EQ(Audible(), std::vector{AudioClip::Load("house_advert")});
        // Coming back from the background in mid-video must not wake the game's own sound.
        Play("pause\nresume\nwait 0.5");
        EXPECT_TRUE(AudioListener::IsPaused());
        Play(ending + std::string("\nwait 1"));
        EXPECT_EQ(std::ranges::count(Audible(), AudioClip::Load("house_advert")), 0);
    }
    EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(VideoRewardsTest, AnEarlierRewardIsForgottenAsSoonAsAVideoStarts) {
    Play("until buttons TITLE_SCREEN_PLAY");
    AdFrameworkManager& adverts = *AdFrameworkManager::m_Instance;
    // Leaves a reward of 5 behind, which would be paid for the new video if starting it did not
    // clear the value.
    adverts.SetupReward("FreeGems", 5);
    ASSERT_TRUE(adverts.ShowRewardedVideo("FreeGems", "FreeGems"));
    EXPECT_EQ(adverts.GetLastReward("FreeGems"), 0);
}

TEST_F(VideoRewardsTest, WithNoVideoATranslatedAlertBlocksThePageUntilItIsAnswered) {
    Play("until buttons TITLE_SCREEN_PLAY");
    // A reward of 0 for this placement is what makes the button bring up the alert and no video.
    AdFrameworkInterface::ms_Instance->SetNewData(R"({"rewards": {"ContinueCrash": 0}})");
    // The back key must not dismiss the alert, and the page's exit button must be out of reach
    // beneath it.
    Play(R"(press TITLE_SCREEN_PLAY
            until buttons CONTINUE_SCREEN_WATCH_AD
            press CONTINUE_SCREEN_WATCH_AD
            back
            wait 1
            expect overlay == alert
            expect buttons lacks CONTINUE_SCREEN_EXIT)");
    EXPECT_EQ(platform::DeviceOverlays::Get().GetFront()->m_Title, "No video");
    Play("press OVERLAY_OK\npress CONTINUE_SCREEN_EXIT\nuntil pages GAME_RESULT");
}

} // namespace
