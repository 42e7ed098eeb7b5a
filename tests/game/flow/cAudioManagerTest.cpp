/*
 * Plays effects, loops, music and ambience through the audio manager and judges the result by the
 * volume of the sources that are playing a clip. Fades run with the frames, so the tests advance
 * time between a request and its check. They cover what happens when channels are shared, when a
 * sound restarts during its fade and when the switches for music and sounds change.
 */
#include "game/flow/cAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/flow/cIngameSound.h"
#include "support/GameTest.h"
#include "ui/cUIManager.h"

using namespace engine;
using eAmbient = cAudioManager::eAmbient;
using eMusic = cAudioManager::eMusic;
using eSound = cAudioManager::eSound;

namespace {

class AudioManagerTest : public GameTest {
protected:
    AudioManagerTest() { LaunchSeasoned(); }

    // Adding up makes copies visible: one loop at full volume gives 1, the same loop on two
    // channels gives 2. A clip that no source plays gives 0.
    static cAudioManager& Audio() { return *cAudioManager::m_Instance; }
    /// Of all sources that play the clip, added up.
    static float VolumeOf(std::string_view clip) {
        float volume = 0;
        for (const AudioSource* source : AudioSource::All())
            if (source->IsPlaying() && source->PlayingClip() == AudioClip::Load(clip))
                volume += source->m_Volume;
        return volume;
    }
};

} // namespace

TEST_F(AudioManagerTest, EffectsPassOverChannelsThatHoldALoop) {
    Audio().TryPlaySound(eSound::ON_FIRE_LOOP);
    // So many effects need channels over and over. If one could take the loop's channel, the loop
    // would be gone afterwards.
    for (int i = 0; i < 100; ++i)
        Audio().TryPlaySound(eSound::PICK_UP_GEM);
    EXPECT_TRUE(Audio().IsSoundPlaying(eSound::ON_FIRE_LOOP));

    // With false as its last argument a sound that already plays is not started again, so the sum
    // stays 1 and does not become 2.
    Audio().TryPlaySound(eSound::ON_FIRE_LOOP, std::nullopt, false);
    EXPECT_EQ(VolumeOf("on_fire_loop"), 1);
}

TEST_F(AudioManagerTest, AFadeEndsWithItsOwnSound) {
    Audio().TryPlaySound(eSound::PICK_UP_GEM);
    Audio().StopSound(eSound::PICK_UP_GEM, true);
    // As many loops as there are channels also fill the one whose gem sound is fading. If that
    // fade went on with the new sound, the sum would end below the channel count.
    for (int i = 0; i < Audio().m_AudioChannels; ++i)
        Audio().TryPlaySound(eSound::GRIND_RAIL_LOOP);
    RunSeconds(1);
    EXPECT_EQ(VolumeOf("grind_rail_loop"), Audio().m_AudioChannels);
}

TEST_F(AudioManagerTest, ALoopRestartedDuringItsFadeCanStillBeStopped) {
    for (int i = 0; i < 2; ++i) {
        Audio().TryPlaySound(eSound::GRIND_RAIL_LOOP);
        Audio().StopSound(eSound::GRIND_RAIL_LOOP, true);
        RunFrames();
    }
    // A volume above 0 shows that the second fade is still running, so the silence a second later
    // comes from that fade reaching its end.
    EXPECT_GT(VolumeOf("grind_rail_loop"), 0);
    RunSeconds(1);
    EXPECT_EQ(VolumeOf("grind_rail_loop"), 0);
}

TEST_F(AudioManagerTest, AQueuedTrackFollowsWhenTheJingleEnds) {
    // The menu's track has to be at full volume first, or the half volume measured during its fade
    // would not be reached.
    RunSeconds(1);
    Audio().PlayMusic(eMusic::GAME_OVER);
    Audio().QueueMusic(eMusic::MAIN_MENU);
    RunSeconds(0.25f);
    // A quarter of a second brings the track from 1 to about 0.5.
    EXPECT_NEAR(VolumeOf("main_menu"), 0.5f, 0.05f);

    RunSeconds(1);
    EXPECT_EQ(VolumeOf("main_menu"), 0);
    EXPECT_EQ(VolumeOf("game_over"), 1);
    // The queued track is the one that was just faded out, so its return to full volume shows that
    // the queue waited for the jingle to finish.
    EXPECT_TRUE(RunUntil([] { return VolumeOf("main_menu") == 1; }));
    EXPECT_EQ(VolumeOf("game_over"), 0);

    Audio().StopMusic(true, 0, false);
    RunFrames();
    EXPECT_EQ(VolumeOf("main_menu"), 0);
}

TEST_F(AudioManagerTest, AmbienceCrossFadesAndFollowsTheSoundSwitch) {
    Audio().ChangeAmbient(eAmbient::MOUNTAIN_WIND_SNOW, cAudioManager::eAmbientTransitionType::CROSS_FADE);
    RunSeconds(0.5f);
    Audio().ChangeAmbient(eAmbient::MOUNTAIN_WIND_TOY, cAudioManager::eAmbientTransitionType::CROSS_FADE);
    RunSeconds(1);
    EXPECT_NEAR(VolumeOf("mountain_wind_snow"), 0.5f, 0.05f);
    EXPECT_NEAR(VolumeOf("mountain_wind_toy"), 0.5f, 0.05f);

    // The switch silences both winds in the middle of their cross-fade, and also a loop started
    // while it is off. The fade itself goes on unheard: two seconds later only the newer wind
    // comes back, at full volume.
    Audio().ToggleSoundsGlobal(false);
    Audio().TryPlaySound(eSound::ON_FIRE_LOOP);
    EXPECT_EQ(VolumeOf("mountain_wind_snow") + VolumeOf("mountain_wind_toy") + VolumeOf("on_fire_loop"), 0);

    RunSeconds(2);
    Audio().ToggleSoundsGlobal(true);
    EXPECT_EQ(VolumeOf("mountain_wind_snow"), 0);
    EXPECT_EQ(VolumeOf("mountain_wind_toy"), 1);
}

TEST_F(AudioManagerTest, PausingTheGameLeavesInterfaceSoundsPlaying) {
    Audio().TryPlaySound(eSound::ON_FIRE_LOOP);
    Audio().TryPlaySound(eSound::SCORE_COUNT_UP_LOOP);
    for (const bool paused : {true, false}) {
        Audio().PauseIngameSounds(paused);
        EXPECT_EQ(Audio().IsSoundPlaying(eSound::ON_FIRE_LOOP), !paused);
        EXPECT_TRUE(Audio().IsSoundPlaying(eSound::SCORE_COUNT_UP_LOOP));
    }
}

TEST_F(AudioManagerTest, EachSwitchIsRememberedOnItsOwn) {
    struct Step {
        eButton pressed;
        float music, sounds;
    };
    // Starting with both on, the four presses pass through every combination of the two switches.
    // Each is heard twice, straight after the press and again after a restart, where only the
    // saved setting can produce it.
    for (const Step& step : {Step{eButton::TOGGLE_MUSIC, 0, 1}, Step{eButton::TOGGLE_SFX, 0, 0},
                             Step{eButton::TOGGLE_MUSIC, 1, 0}, Step{eButton::TOGGLE_SFX, 1, 1}}) {
        const auto listen = [&] {
            // The loop may still be playing from the step before, and a second copy would read as
            // 2.
            Audio().TryPlaySound(eSound::ON_FIRE_LOOP, std::nullopt, false);
            RunSeconds(1);
            EXPECT_EQ(VolumeOf("main_menu"), step.music);
            EXPECT_EQ(VolumeOf("on_fire_loop"), step.sounds);
        };
        Hub()->m_UIManager->ShowPage(ePage::SETTINGS_SCREEN);
        Press(step.pressed);
        listen();

        Restart();
        Launch();
        listen();
    }
}

TEST_F(AudioManagerTest, AnObjectsOwnSoundFollowsTheSwitchEvenIfItWasHiddenMeanwhile) {
    Object& rotor = Object::Create("Rotor");
    auto& source = rotor.Add<AudioSource>();
    source.m_Clip = AudioClip::Load("drop_off_rotor_loop");
    source.m_Loop = true;
    rotor.Add<cIngameSound>();
    RunFrames();
    EXPECT_TRUE(source.IsPlaying());

    Audio().ToggleSoundsGlobal(false);
    EXPECT_FALSE(source.IsPlaying());

    rotor.SetActive(false);
    // A hidden object cannot play, so the switch has to be taken up when the object is shown again
    // rather than at the moment it changes.
    Audio().ToggleSoundsGlobal(true);
    EXPECT_FALSE(source.IsPlaying());
    rotor.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());

    // After the object is gone the switch changes once more, which would reach a sound that had
    // stayed registered.
    rotor.Destroy();
    Audio().ToggleSoundsGlobal(false);
}
