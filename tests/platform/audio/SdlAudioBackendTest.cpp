/*
 * Plays clips through the engine and then asks SDL_mixer itself which channels sound, how loud and
 * with which samples. Requests made on a source reach the mixer when a frame runs, so the tests
 * follow each change with a frame before they look. Decoded clips go to mixer channels and the
 * streamed one to the music stream. The last two tests build their own backend, since one needs a
 * small sample budget and the other a driver that cannot open.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using testing::TempAssets;

constexpr float kFrame = 1.0f / 60.0f;

// The real mixer on SDL's dummy driver: it mixes in real time but plays to nowhere.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(backend.silent());
        engine.SetAudioBackend(&backend);
        engine.resources().SetRoot(assets.root());
        // The mixer plays in real time while frames are only stepped, so two seconds leave ample
        // room: a channel found quiet was stopped and did not simply run out.
        assets.AddWav("Blip", 2.0);
        assets.AddWav("Theme", 2.0);
        blip = Load("Audio/Blip", AudioClipLoadType::DecompressOnLoad);
        theme = Load("Audio/Theme", AudioClipLoadType::Streaming);
    }

    std::shared_ptr<AudioClip> Load(const char* path, AudioClipLoadType type) {
        auto task = AudioClip::LoadAsync(path, type);
        // One frame is enough for the load to end, so the result can be read straight after it.
        engine.Frame(kFrame);
        return task.Result();
    }
    AudioSource& MakeSource(Vector3 at = {}) {
        GameObject* object = GameObject::Create("Speaker");
        object->transform().SetPosition(at);
        return *object->AddComponent<AudioSource>();
    }
    int ChannelOfClip(const AudioSource& source) const {
        // A source that has no clip voice gives -1, the same answer the tests expect for a voice
        // that has not started.
        return source.clipVoice() ? backend.ChannelOf(source.clipVoice()->id) : -1;
    }

    // Members are destroyed from the last to the first: clips, engine, backend, folder. The engine
    // holds a plain pointer to the backend, so the backend has to outlive it.
    TempAssets assets;
    SdlAudioBackend backend;
    Engine engine;
    std::shared_ptr<AudioClip> blip;
    std::shared_ptr<AudioClip> theme;
};

TEST_F(SdlAudioBackendTest, EachPlayingVoiceGetsItsOwnChannelAndStoppedOnesAreReused) {
    ASSERT_TRUE(blip && blip->hasSamples());
    AudioSource& first = MakeSource();
    AudioSource& second = MakeSource();
    first.SetClip(blip);
    second.SetClip(blip);
    first.Play();
    second.Play();
    second.PlayOneShot(blip);
    EXPECT_EQ(ChannelOfClip(first), -1) << "sounds start when the frame ends";
    engine.Frame(kFrame);

    const int a = ChannelOfClip(first);
    const int b = ChannelOfClip(second);
    // The one-shot is a voice of its own beside the clip of the same source, so it has its own id
    // and needs a third channel.
    const int c = backend.ChannelOf(second.oneShots().at(0).id);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_GE(c, 0);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    EXPECT_TRUE(Mix_Playing(a) && Mix_Playing(b) && Mix_Playing(c));

    // The second source must play on, which shows that stopping works on one voice and not on
    // every use of the shared clip.
    first.Stop();
    engine.Frame(kFrame);
    EXPECT_FALSE(Mix_Playing(a));
    EXPECT_TRUE(Mix_Playing(b));

    AudioSource& third = MakeSource();
    third.SetClip(blip);
    third.Play();
    engine.Frame(kFrame);
    EXPECT_EQ(ChannelOfClip(third), a) << "the freed channel is taken again";
}

TEST_F(SdlAudioBackendTest, ManyVoicesAtOnceGrowTheChannelCount) {
    // Forty is well above the 8 channels SDL_mixer starts with, so the backend has to ask for more
    // or lose sounds.
    for (int i = 0; i < 40; ++i) MakeSource().PlayOneShot(blip);
    engine.Frame(kFrame);
    // Passing -1 only queries: this call gives the channel count without changing it, and the next
    // one gives how many are playing.
    EXPECT_GE(Mix_AllocateChannels(-1), 40);
    EXPECT_EQ(Mix_Playing(-1), 40);
}

TEST_F(SdlAudioBackendTest, VolumesFollowTheSourceAndTheListenerEveryFrame) {
    GameObject* camera = GameObject::Create("Camera");
    camera->AddComponent<AudioListener>();
    AudioSource& source = MakeSource({4.0f, 0.0f, 0.0f});
    source.SetSpatialBlend(1.0f);
    source.SetClip(blip);
    source.Play();
    engine.Frame(kFrame);
    const int channel = ChannelOfClip(source);
    ASSERT_GE(channel, 0);
    // The source is 4 away from the listener at the origin: (6 - 4) / (6 - 2) = 0.5, so 64 of 128.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2) << "halfway between 2 and 6";

    // The distance is now 1, inside the near limit of 2, so the volume is full. The source volume
    // of 0.25 then scales that to 32.
    camera->transform().SetPosition({3.0f, 0.0f, 0.0f});
    engine.Frame(kFrame);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);

    source.SetVolume(0.25f);
    engine.Frame(kFrame);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);

    // Muting only brings the volume to 0; the voice keeps its channel and its place in the clip.
    source.SetMute(true);
    engine.Frame(kFrame);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    EXPECT_TRUE(Mix_Playing(channel));

    source.Pause();
    engine.Frame(kFrame);
    EXPECT_TRUE(Mix_Paused(channel));
    source.UnPause();
    engine.Frame(kFrame);
    EXPECT_FALSE(Mix_Paused(channel));
}

TEST_F(SdlAudioBackendTest, AStreamedClipPlaysOnTheMusicStream) {
    ASSERT_TRUE(theme && theme->streamed());
    AudioSource& music = MakeSource();
    music.SetClip(theme);
    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.Play();
    engine.Frame(kFrame);
    // SDL_mixer has a single music stream apart from the channels, with calls of its own for
    // volume and pause, so the channel queries used elsewhere would not see this voice.
    EXPECT_TRUE(backend.StreamsMusic(music.clipVoice()->id));
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    music.Pause();
    engine.Frame(kFrame);
    EXPECT_TRUE(Mix_PausedMusic());

    music.Stop();
    engine.Frame(kFrame);
    // Paused music still counts as playing for this query, so a false result means the stream was
    // really halted and not left paused.
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlAudioBackendTest, DestroyingAPlayingSourceStopsItsChannel) {
    AudioSource& source = MakeSource();
    source.SetClip(blip);
    source.Play();
    engine.Frame(kFrame);
    // Read before the object is destroyed, because the source reference must not be used
    // afterwards.
    const int channel = ChannelOfClip(source);
    ASSERT_GE(channel, 0);
    Destroy(&source.gameObject());
    engine.Frame(kFrame);
    EXPECT_FALSE(Mix_Playing(channel));
}

// Samples are kept only for clips that play and, within the budget, for those played last; a
// clip decoded again gives the very samples the mixer makes of its file.
TEST(SdlAudioBackendSamples, OnlyPlayingAndRecentClipsKeepTheirSamplesAndADecodedAgainClipIsTheSame) {
    TempAssets assets;
    // 5512 samples at 22050 per second make 0.25 seconds.
    std::vector<std::int16_t> noise(22050 / 4);
    std::uint32_t state = 12345;
    // Pseudo-random noise from a fixed seed is the same on every run, and unlike silence it lets
    // the byte comparison below notice a shifted or wrongly converted sample.
    for (auto& sample : noise) {
        state = state * 1664525u + 1013904223u;
        sample = static_cast<std::int16_t>(state >> 16);
    }
    testing::WriteWav(assets.root() / "Audio" / "Noise.wav", noise, 22050);
    assets.AddWav("Hush", 0.25);

    // Room for one of the two clips.
    constexpr std::size_t kOneClip = 11025 * 8;
    // The budget is 11025 * 8 = 88200 bytes. One decoded clip has to fit in it and two have to
    // exceed it, or the checks on dropped samples would show nothing.
    SdlAudioBackend backend(kOneClip);
    ASSERT_FALSE(backend.silent());
    Engine engine;
    engine.SetAudioBackend(&backend);
    engine.resources().SetRoot(assets.root());
    // The order of the two loads matters: the one loaded last is the one that keeps its samples.
    auto noiseLoad = AudioClip::LoadAsync("Audio/Noise");
    auto hushLoad = AudioClip::LoadAsync("Audio/Hush");
    engine.Frame(kFrame);
    const auto noiseClip = noiseLoad.Result();
    const auto hush = hushLoad.Result();
    ASSERT_TRUE(noiseClip && hush);
    ASSERT_NEAR(noiseClip->length(), 0.25f, 1e-3f);
    EXPECT_EQ(noiseClip->chunk(), nullptr) << "loaded first, so dropped for the one loaded last";
    EXPECT_NE(hush->chunk(), nullptr);
    // A clip without a decoded chunk still reports samples, since it can be decoded again when it
    // is played.
    EXPECT_TRUE(noiseClip->hasSamples());

    GameObject* speaker = GameObject::Create("Speaker");
    AudioSource& source = *speaker->AddComponent<AudioSource>();
    AudioSource& other = *GameObject::Create("Other")->AddComponent<AudioSource>();
    source.SetClip(noiseClip);
    source.SetLoop(true);
    source.Play();
    other.SetClip(hush);
    other.SetLoop(true);
    other.Play();
    // Playing brings the dropped noise back. Neither clip may be dropped now, although together
    // they exceed the budget, because the mixer is reading both.
    engine.Frame(kFrame);
    const int channel = backend.ChannelOf(source.clipVoice()->id);
    ASSERT_GE(channel, 0);
    ASSERT_TRUE(noiseClip->chunk() && hush->chunk()) << "both play, over the budget";
    EXPECT_EQ(Mix_GetChunk(channel), noiseClip->chunk());

    // SDL_mixer converts the file to the format of the open device, which gives a reference to
    // hold the clip decoded a second time against.
    Mix_Chunk* fromFile = Mix_LoadWAV((assets.root() / "Audio" / "Noise.wav").string().c_str());
    ASSERT_NE(fromFile, nullptr);
    // Equal lengths are required first, so that the comparison below stays inside both buffers.
    ASSERT_EQ(noiseClip->chunk()->alen, fromFile->alen);
    EXPECT_EQ(std::memcmp(noiseClip->chunk()->abuf, fromFile->abuf, fromFile->alen), 0);
    Mix_FreeChunk(fromFile);

    // Hush is stopped first, while noise still plays: the total is over the budget and only the
    // idle clip can go. When noise stops as well, it fits alone and stays.
    other.Stop();
    engine.Frame(kFrame);
    EXPECT_EQ(hush->chunk(), nullptr) << "stopped, and over the budget";
    source.Stop();
    engine.Frame(kFrame);
    EXPECT_NE(noiseClip->chunk(), nullptr) << "played last, and within the budget";
    EXPECT_EQ(backend.decodedSamples().bytes(), noiseClip->decodedBytes());

    // A clip dropped while a source still holds it plays again from its kept bytes.
    other.Play();
    // Playing hush again takes the room, and noise, now the idle one, is dropped in its turn.
    engine.Frame(kFrame);
    EXPECT_GE(backend.ChannelOf(other.clipVoice()->id), 0);
    EXPECT_NE(hush->chunk(), nullptr);
    EXPECT_EQ(noiseClip->chunk(), nullptr);
}

// No sound device is no error of the game's: the program tells the player in its own words.
TEST(SdlAudioBackendSilent, WithoutADeviceItSaysWhyInTheDebugLogAndDoesNothing) {
    TempAssets assets;
    assets.AddWav("Blip", 0.5);
    ScopedLogCapture log;
    // Set before the backend is built, because SDL reads the variable when it opens the audio
    // device. The log capture is already in place by then.
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "nonexistent");
    SdlAudioBackend backend;
    EXPECT_TRUE(backend.silent());

    Engine engine;
    engine.SetAudioBackend(&backend);
    engine.resources().SetRoot(assets.root());
    auto load = AudioClip::LoadAsync("Audio/Blip");
    // A sound is also played on the silent backend, which must go by without an error in the log.
    GameObject::Create("Speaker")->AddComponent<AudioSource>()->PlayOneShot(AudioClip::CreateSilent("Beep", 1.0f));
    for (int i = 0; i < 5; ++i) engine.Frame(kFrame);

    EXPECT_EQ(load.Result(), nullptr) << "a silent backend loads nothing";
    EXPECT_TRUE(log.sink().texts("error").empty());
    const auto debug = log.sink().texts("debug");
    // The driver's name must turn up in exactly one line: the reason is given, and it is not
    // repeated for each frame, load or sound.
    ASSERT_EQ(std::count_if(debug.begin(), debug.end(),
                            [](const std::string& line) { return line.find("nonexistent") != std::string::npos; }),
              1);
}

}  // namespace
}  // namespace platform
