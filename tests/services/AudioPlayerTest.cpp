/*
 * Checks how the audio player shares out its channels: one for music, one for one-shot sounds, and
 * two growing lists for plain loops and for sounds that follow a transform. A test calls the
 * player, runs engine frames so that fades, following and timed release can happen, and then reads
 * the channels' clips, volumes and active flags. A stopped loop or finished positional sound gives
 * its channel back, and several cases check that the next sound takes that channel before a new
 * one is made.
 */
#include "services/AudioPlayer.h"

#include <memory>

#include <gtest/gtest.h>

#include "services/AudioChannelFollower.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {
namespace {

using platform::AudioClip;
using platform::AudioSource;
using platform::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

// Headless: the channels' own state shows what would be heard.
class AudioPlayerTest : public ::testing::Test {
protected:
    AudioPlayerTest() : player(*GameObject::Create("AudioPlayer")->AddComponent<AudioPlayer>()) {}

    // Adding 0.5 before the cast rounds to the nearest whole frame: 0.55 s runs 33 frames and 1.05
    // s runs 63. Tests use such slightly longer times to land past the end of a fade.
    void Seconds(float seconds) {
        for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames) engine.Frame(kFrame);
    }
    // The height of 3 is there to be ignored: a channel following this unit is expected at y 0 and
    // z -10, with only x taken from it.
    platform::Transform& Unit(float x) {
        GameObject* unit = GameObject::Create("Unit");
        unit->transform().SetPosition({x, 3.0f, 0.0f});
        return unit->transform();
    }
    AudioSource& Channel(std::size_t index) { return *player.spatialSfxSources().at(index); }
    bool Active(std::size_t index) { return Channel(index).gameObject().activeSelf(); }

    // Members are built in the order they are declared, so the engine exists before `player`
    // creates its object, and it is destroyed after the members below it.
    platform::Engine engine;
    // A reference to a component the engine owns. Once a test destroys its game object, `player`
    // must not be used again.
    AudioPlayer& player;
    std::shared_ptr<AudioClip> menu = AudioClip::CreateSilent("Music_main_menu", 60.0f);
    std::shared_ptr<AudioClip> battle = AudioClip::CreateSilent("Music_attack", 60.0f);
    // The lengths of the two hits matter to the tests that wait: half a second frees the first
    // while the second still has time to run.
    std::shared_ptr<AudioClip> shortHit = AudioClip::CreateSilent("SFX_Hit", 0.5f);
    std::shared_ptr<AudioClip> longHit = AudioClip::CreateSilent("SFX_Break", 2.0f);
    std::shared_ptr<AudioClip> laser = AudioClip::CreateSilent("SFX_laser_loop", 0.25f);
};

TEST_F(AudioPlayerTest, TheFirstPlayerIsTheInstanceAndOutlivesSceneLoads) {
    EXPECT_EQ(AudioPlayer::Instance(), &player);
    ASSERT_NE(player.bgmSource(), nullptr);
    ASSERT_NE(player.oneShotSfxSource(), nullptr);
    EXPECT_NE(player.bgmSource(), player.oneShotSfxSource());
    EXPECT_TRUE(player.bgmSource()->loop()) << "a music channel made in code loops";

    platform::Ref<AudioPlayer> second = GameObject::Create("AnotherPlayer")->AddComponent<AudioPlayer>();
    engine.Frame(kFrame);
    EXPECT_FALSE(second) << "a later player removes itself";
    EXPECT_EQ(AudioPlayer::Instance(), &player);

    // Replacing the active scene leaves the player alone because its object belongs to the
    // persistent scene, as the last check of this step shows.
    engine.ReplaceActiveScene("MainMenu");
    engine.Frame(kFrame);
    EXPECT_EQ(AudioPlayer::Instance(), &player);
    EXPECT_EQ(player.gameObject().scene(), &engine.persistentScene());

    engine.DestroyImmediate(&player.gameObject());
    EXPECT_EQ(AudioPlayer::Instance(), nullptr);
}

TEST_F(AudioPlayerTest, AnEditorMadeObjectKeepsItsTwoSourcesInOrder) {
    GameObject* object = GameObject::Create("Configured");
    // Kept inactive until both sources and the player are in place. The fixture's own player is
    // destroyed before activation, since a later player removes itself while another is the
    // instance.
    object->SetActive(false);
    AudioSource* music = object->AddComponent<AudioSource>();
    AudioSource* plain = object->AddComponent<AudioSource>();
    engine.DestroyImmediate(&player.gameObject());
    AudioPlayer* configured = object->AddComponent<AudioPlayer>();
    object->SetActive(true);
    EXPECT_EQ(AudioPlayer::Instance(), configured);
    EXPECT_EQ(configured->bgmSource(), music);
    EXPECT_EQ(configured->oneShotSfxSource(), plain);
    EXPECT_FALSE(music->loop()) << "editor values are left alone";
}

TEST_F(AudioPlayerTest, MusicFadesInOverASecondEvenWhileTheGameIsPaused) {
    // At a time scale of zero scaled time stands still, so the fade can only finish if it counts
    // unscaled time.
    platform::Time::SetTimeScale(0.0f);
    player.PlayMusic(menu, 0.6f);
    AudioSource& bgm = *player.bgmSource();
    EXPECT_EQ(bgm.clip(), menu);
    EXPECT_TRUE(bgm.isPlaying());
    EXPECT_EQ(bgm.volume(), 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(bgm.volume(), 0.3f, 0.01f) << "in-out sine is halfway at half time";
    // 30 and 33 frames make 63, three more than the one-second fade needs, so rounding in the
    // frame times cannot leave the volume just short of 0.6.
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(bgm.volume(), 0.6f);
}

TEST_F(AudioPlayerTest, ChangeMusicFadesOutThenInOverTwoSeconds) {
    AudioSource& bgm = *player.bgmSource();
    player.PlayMusic(menu, 0.6f);
    Seconds(1.0f);
    player.ChangeMusic(battle, 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(bgm.clip(), menu);
    EXPECT_NEAR(bgm.volume(), 0.3f, 0.01f);
    // 63 frames after the change the new clip is three frames into its own fade. The in-out sine
    // is then at about 0.006, so the volume is about 0.003.
    Seconds(0.55f);
    EXPECT_EQ(bgm.clip(), battle);
    EXPECT_TRUE(bgm.isPlaying());
    EXPECT_LT(bgm.volume(), 0.05f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(bgm.volume(), 0.5f);
}

TEST_F(AudioPlayerTest, StopMusicFadesOutAndANewTrackDuringTheFadeIsNotStopped) {
    AudioSource& bgm = *player.bgmSource();
    player.PlayMusic(menu, 0.6f);
    Seconds(1.0f);
    player.StopMusic();
    Seconds(1.05f);
    EXPECT_FALSE(bgm.isPlaying());
    EXPECT_EQ(bgm.volume(), 0.0f);

    player.PlayMusic(menu, 0.6f);
    Seconds(1.0f);
    player.StopMusic();
    // The new track starts halfway through the fade-out. The stop that was due half a second later
    // must be dropped, and the two seconds that follow run past that moment and past the new
    // fade-in.
    Seconds(0.5f);
    player.PlayMusic(battle, 0.6f);
    Seconds(2.0f);
    EXPECT_TRUE(bgm.isPlaying());
    EXPECT_EQ(bgm.clip(), battle);
    EXPECT_FLOAT_EQ(bgm.volume(), 0.6f);
}

TEST_F(AudioPlayerTest, MusicSwitchedOffRunsOnMuted) {
    AudioSource& bgm = *player.bgmSource();
    player.PlayMusic(menu, 0.6f);
    Seconds(1.0f);
    player.SetMusicEnabled(false);
    EXPECT_FALSE(player.MusicEnabled());
    EXPECT_TRUE(bgm.mute());
    Seconds(1.0f);
    EXPECT_TRUE(bgm.isPlaying());
    player.SetMusicEnabled(true);
    EXPECT_FALSE(bgm.mute());
    EXPECT_FLOAT_EQ(bgm.volume(), 0.6f);
}

TEST_F(AudioPlayerTest, SoundSwitchedOffPlaysNothingAndStopsEveryLoop) {
    platform::Transform& statue = Unit(4.0f);
    // A plain loop and a positional one count their channels separately. The statue's loop
    // therefore takes positional channel 0, and the hit below takes channel 1.
    const int plainLoop = player.PlayLoopSound(laser, 1.0f, nullptr);
    const int statueLoop = player.PlayLoopSound(laser, 1.0f, &statue);
    player.PlaySound(longHit, 1.0f, &Unit(1.0f));
    ASSERT_EQ(plainLoop, 0);
    ASSERT_EQ(statueLoop, 1);

    player.SetSoundEnabled(false);
    EXPECT_FALSE(player.SoundEnabled());
    AudioSource& loop = *player.loopSfxSources().at(0);
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_EQ(loop.clip(), nullptr);
    EXPECT_FALSE(Active(0));
    EXPECT_FALSE(Active(1));

    player.PlaySound(shortHit, 1.0f, nullptr);
    player.PlaySound(shortHit, 1.0f, &statue);
    EXPECT_TRUE(player.oneShotSfxSource()->oneShots().empty());
    EXPECT_FALSE(Active(0));
    // -1 means that no loop was started. StopLoopSound ignores that value, so a caller may pass it
    // back without checking.
    EXPECT_EQ(player.PlayLoopSound(laser, 1.0f, nullptr), -1);
    EXPECT_EQ(player.PlayLoopSound(laser, 1.0f, &statue), -1);

    player.SetSoundEnabled(true);
    player.PlaySound(shortHit, 0.7f, nullptr);
    ASSERT_EQ(player.oneShotSfxSource()->oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(player.oneShotSfxSource()->oneShots()[0].volumeScale, 0.7f);
}

TEST_F(AudioPlayerTest, PausingHoldsTheMusicAndNewSoundsButNotLoops) {
    AudioSource& bgm = *player.bgmSource();
    player.PlayMusic(menu, 0.6f);
    player.PauseMusic();
    EXPECT_TRUE(player.paused());
    EXPECT_TRUE(bgm.isPaused());
    // A paused player drops new one-shot sounds, and the positional one does not even make a
    // channel. Loops are still accepted, so the plain loop gets identifier 0.
    player.PlaySound(shortHit, 1.0f, nullptr);
    player.PlaySound(shortHit, 1.0f, &Unit(0.0f));
    EXPECT_TRUE(player.oneShotSfxSource()->oneShots().empty());
    EXPECT_TRUE(player.spatialSfxSources().empty());
    EXPECT_EQ(player.PlayLoopSound(laser, 1.0f, nullptr), 0);

    player.ResumeMusic();
    EXPECT_FALSE(player.paused());
    EXPECT_TRUE(bgm.isPlaying());

    // With sound off the music channel itself is left as it is.
    player.SetSoundEnabled(false);
    // The paused flag is set even with sound off, but the music channel plays on, so the flag
    // alone does not say whether music is running.
    player.PauseMusic();
    EXPECT_TRUE(player.paused());
    EXPECT_TRUE(bgm.isPlaying());
}

TEST_F(AudioPlayerTest, OverlappingPositionalSoundsTakeTwoChannelsAndAFinishedOneIsReused) {
    platform::Transform& giant = Unit(3.0f);
    platform::Transform& archer = Unit(-2.0f);
    player.PlaySound(shortHit, 0.8f, &giant);
    player.PlaySound(longHit, 1.0f, &archer);
    ASSERT_EQ(player.spatialSfxSources().size(), 2u);
    EXPECT_EQ(Channel(0).gameObject().name(), "Channel 0");
    EXPECT_EQ(Channel(1).gameObject().name(), "Channel 1");
    EXPECT_EQ(Channel(0).transform().parent(), &player.transform());
    for (std::size_t c : {0u, 1u}) {
        EXPECT_EQ(Channel(c).spatialBlend(), 1.0f);
        EXPECT_EQ(Channel(c).minDistance(), 2.0f);
        EXPECT_EQ(Channel(c).maxDistance(), 6.0f);
        EXPECT_TRUE(Channel(c).isPlaying());
        EXPECT_FALSE(Channel(c).loop());
    }
    EXPECT_EQ(Channel(0).clip(), shortHit);
    EXPECT_FLOAT_EQ(Channel(0).volume(), 0.8f);
    EXPECT_EQ(Channel(0).transform().position(), platform::Vector3(3.0f, 0.0f, -10.0f));

    giant.SetPosition({5.0f, 1.0f, 0.0f});
    engine.Frame(kFrame);
    EXPECT_EQ(Channel(0).transform().position(), platform::Vector3(5.0f, 0.0f, -10.0f)) << "the channel follows";

    // With the frame above, 31 frames have run: more than the 30 of the short clip, far fewer than
    // the 120 of the long one.
    Seconds(0.5f);
    EXPECT_FALSE(Active(0)) << "freed once the clip's length has passed";
    EXPECT_TRUE(Active(1));

    player.PlaySound(shortHit, 1.0f, &archer);
    EXPECT_EQ(player.spatialSfxSources().size(), 2u);
    EXPECT_TRUE(Active(0));
    EXPECT_EQ(Channel(0).transform().position(), platform::Vector3(-2.0f, 0.0f, -10.0f));
}

TEST_F(AudioPlayerTest, AnEarlierSoundsTimerDoesNotFreeTheChannelsNextSound) {
    player.PlaySound(shortHit, 1.0f, &Unit(0.0f));
    // Switching sound off frees the channel at once, so the long hit takes it while the short
    // hit's half second would still be running. After 1 s that older time is over and the channel
    // must still play; after 2.05 s its own 2 s are over too.
    player.SetSoundEnabled(false);
    player.SetSoundEnabled(true);
    player.PlaySound(longHit, 1.0f, &Unit(1.0f));
    ASSERT_EQ(player.spatialSfxSources().size(), 1u);
    Seconds(1.0f);
    EXPECT_TRUE(Active(0));
    EXPECT_TRUE(Channel(0).isPlaying());
    Seconds(1.05f);
    EXPECT_FALSE(Active(0));
}

TEST_F(AudioPlayerTest, LoopIdentifiersNameTheirChannels) {
    platform::Transform& statue = Unit(2.0f);
    EXPECT_EQ(player.PlayLoopSound(laser, 1.0f, nullptr), 0);
    // Plain loops get twice their index and positional ones twice their index plus one, so 2 is
    // plain loop 1 and 3 is positional channel 1.
    EXPECT_EQ(player.PlayLoopSound(laser, 1.0f, nullptr), 2);
    EXPECT_EQ(player.PlayLoopSound(laser, 1.0f, &statue), 1);
    EXPECT_EQ(player.PlayLoopSound(laser, 1.0f, &statue), 3);
    ASSERT_EQ(player.loopSfxSources().size(), 2u);
    // Twelve times the length of the laser clip, so a release by clip length would have shown by
    // now.
    Seconds(3.0f);
    for (const auto& loop : player.loopSfxSources()) EXPECT_TRUE(loop->isPlaying());
    EXPECT_TRUE(Channel(0).isPlaying() && Channel(1).isPlaying()) << "positional loops are not freed by time";
    EXPECT_TRUE(Channel(0).loop());

    // By the same numbering, 98 would be plain loop 49 and 99 positional channel 49. Neither
    // exists, and negative numbers name nothing.
    for (int ignored : {-1, -5, 98, 99}) player.StopLoopSound(ignored);
    for (const auto& loop : player.loopSfxSources()) EXPECT_TRUE(loop->isPlaying());
    EXPECT_TRUE(Active(0) && Active(1));

    player.StopLoopSound(0);
    EXPECT_FALSE(player.loopSfxSources()[0]->isPlaying());
    EXPECT_EQ(player.loopSfxSources()[0]->clip(), nullptr);
    EXPECT_TRUE(player.loopSfxSources()[1]->isPlaying());
    player.StopLoopSound(3);
    EXPECT_FALSE(Active(1));
    EXPECT_TRUE(Active(0));

    EXPECT_EQ(player.PlayLoopSound(laser, 1.0f, nullptr), 0) << "the loop channel without a clip is taken again";
    // An identifier comes back with its channel, so a caller must forget it after stopping the
    // loop, or it may later stop a newer one.
    EXPECT_EQ(player.PlayLoopSound(laser, 1.0f, &statue), 3);
    EXPECT_EQ(player.loopSfxSources().size(), 2u);
}

}  // namespace
}  // namespace game
