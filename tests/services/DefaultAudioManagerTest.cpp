/*
 * Drives the audio manager against a real mixer on the dummy driver and judges it by what ends up
 * on an AudioPlayer's channels. The fixture writes a WAV file per expected clip, points the engine
 * at that folder and adds a player; a test then calls Initialize and runs one engine frame,
 * because loading finishes inside a frame and requests made earlier are dropped. Settings live in
 * an in-memory storage that the tests also read and change directly. Files that must be missing
 * have to be removed before Initialize, since the clips are looked up there.
 */
#include "services/DefaultAudioManager.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/AudioPlayer.h"
#include "services/DefaultDataManager.h"
#include "services/IDataStorage.h"
#include "services/ServiceLocator.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/IAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/resources/Resources.h"

namespace game {
namespace {

using engine::EntityType;
using platform::AudioSource;

// Tests advance time by this fixed step, so fades and playback positions depend on the number of
// frames run and not on how fast the machine is.
constexpr float kFrame = 1.0f / 60.0f;

// Keeps integers only, which is enough for the two audio switches. Float and string reads hand
// back the caller's default, and writes of those kinds are dropped.
class MemoryStorage final : public IDataStorage {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
        const auto it = ints.find(std::string(key));
        return it == ints.end() ? defaultValue : it->second;
    }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetString(std::string_view, std::string_view defaultValue) const override {
        return std::string(defaultValue);
    }
    // Unlike GetInt, this tells a missing key from a stored value that happens to equal the
    // default. The integer travels as decimal text, so 1 comes back as "1" with the Integer kind.
    std::optional<platform::StoredValue> GetStored(std::string_view key) const override {
        const auto it = ints.find(std::string(key));
        if (it == ints.end()) return std::nullopt;
        return platform::StoredValue{platform::StoredValue::Kind::Integer, std::to_string(it->second)};
    }
    void SetInt(std::string_view key, std::int32_t value) override { ints[std::string(key)] = value; }
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view, std::string_view) override {}

    // Public so that a test can plant values the setters would not write, such as 2 or -1, and
    // check exactly what was stored.
    std::map<std::string, std::int32_t> ints;
};

// The order of names is the order of the variants in the manager's table, which the tests compare
// index by index. A volume of 0.6 also marks a cue as music.
struct CueFiles {
    Audio audio;
    std::vector<std::string> names;
    float volume;
};

// The resource names every cue plays, written out here on their own so that a slip in the
// game's table shows up as a file that is never found.
const std::vector<CueFiles>& ExpectedCues() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<CueFiles> cues{
        {Audio::MenuScene, {"Music_main_menu"}, 0.6f},
        {Audio::PlayingDual, {"Music_mode_dual"}, 0.6f},
        {Audio::PlayingDefense, {"Music_mode_defense"}, 0.6f},
        {Audio::PlayingAttack, {"Music_attack"}, 0.6f},
        {Audio::PlayingReforce, {"Music_reforce"}, 0.6f},
        {Audio::Tap, {"UISFX_Tap"}, 1.0f},
        {Audio::BuyBooster, {"SFX_Buy_Item"}, 1.0f},
        {Audio::BuySkill, {"SFX_Upgrade"}, 1.0f},
        {Audio::ChangeSkin, {"SFX_Evolve"}, 1.0f},
        {Audio::BuyWrong, {"UISFX_Tap_Error"}, 1.0f},
        {Audio::Buy, {"SFX_Buy_1", "SFX_Buy_2", "SFX_Buy_3", "SFX_Buy_4", "SFX_Buy_5", "SFX_Buy_6"}, 1.0f},
        {Audio::Attack,
         {"SFX_attack_2", "SFX_attack_3", "SFX_attack_4", "SFX_attack_5", "SFX_attack_6", "SFX_attack_7", "SFX_attack_8"},
         1.0f},
        {Audio::AttackCharge, {"SFX_Sword_Charge"}, 1.0f},
        {Audio::SummonMinion, {"SFX_Summon_Minion"}, 1.0f},
        {Audio::Defense, {"SFX_Defense_1", "SFX_Defense_2", "SFX_Defense_3", "SFX_Defense_4"}, 1.0f},
        {Audio::DropGold, {"SFX_DropGold_1", "SFX_DropGold_2", "SFX_DropGold_3"}, 1.0f},
        {Audio::Digging, {"SFX_Miner_1", "SFX_Miner_2", "SFX_Miner_3"}, 1.0f},
        {Audio::HitByArrow, {"SFX_Hit_By_Arrow_1", "SFX_Hit_By_Arrow_2"}, 1.0f},
        {Audio::HitStatueByGiant, {"SFX_Giant_Hit_Tower_1", "SFX_Giant_Hit_Tower_2", "SFX_Giant_Hit_Tower_3"}, 1.0f},
        {Audio::WizardExplosion, {"SFX_Fireball_Explotion"}, 1.0f},
        {Audio::Broken, {"SFX_Break_Tower_1", "SFX_Break_Tower_2", "SFX_Break_Tower_3", "SFX_Break_Tower_4"}, 1.0f},
        {Audio::StatueFall, {"SFX_Destroy_Statue"}, 1.0f},
        {Audio::Laser, {"SFX_laser_loop"}, 1.0f},
        {Audio::PopupWin, {"UISFX_popup_1"}, 1.0f},
        {Audio::PopupDefeated, {"UISFX_popup_2"}, 1.0f},
        {Audio::CoinsFly, {"soundCoinFly"}, 1.0f},
    };
    return cues;
}

// The real mixer on the dummy driver, every clip of the game as a short silent WAV, and an
// audio player.
class DefaultAudioManagerTest : public ::testing::Test {
protected:
    // The silent check comes first because a backend without a device could not show whether
    // anything plays. Folder and files must be in place before a test calls Initialize. A fatal
    // failure here keeps the test body from running.
    void SetUp() override {
        ASSERT_FALSE(backend.silent());
        engine.SetAudioBackend(&backend);
        engine.resources().SetRoot(assets.root());
        for (const CueFiles& cue : ExpectedCues()) {
            // Music gets the longer file so that the restart test can play for over a second
            // without reaching the end of the clip.
            for (const std::string& name : cue.names) assets.AddWav(name, name.starts_with("Music") ? 3.0 : 0.2);
        }
        player = GameObject()->AddComponent<AudioPlayer>();
    }

    // Makes a new object on each call. Beyond carrying the player, its transform serves the tests
    // as the place a positional sound comes from.
    static platform::GameObject* GameObject() { return platform::GameObject::Create("AudioPlayer"); }

    // Runs the normal start-up: Initialize begins the loads and the single frame completes them.
    // Tests that look at the state before or between these two steps call Initialize themselves.
    void Start() {
        auto started = audio.Initialize();
        engine.Frame(kFrame);
        ASSERT_TRUE(started.IsCompletedSuccessfully());
        ASSERT_TRUE(started.Result());
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame. For 1.05 seconds the product is about 63,
        // and a float result just below it would otherwise be cut down to 62 frames.
        for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames) engine.Frame(kFrame);
    }
    // The clip names of the plain channel's one-shots, oldest first.
    std::vector<std::string> PlainSounds() const {
        // Reads the clip of each voice without a null check, so it relies on the player holding
        // only voices that have one.
        std::vector<std::string> names;
        for (const auto& voice : player->oneShotSfxSource()->oneShots()) names.push_back(voice.clip->name());
        return names;
    }

    // Declared first and therefore destroyed last, so the files outlast the backend and the engine
    // that read them.
    platform::testing::TempAssets assets;
    // Must stay above the engine, which is given a pointer to it in SetUp and is destroyed before
    // it.
    platform::SdlAudioBackend backend;
    platform::Engine engine;
    // A non-owning view for the tests. The data manager below takes ownership through its
    // unique_ptr, so this must be declared before it and must not be deleted here.
    MemoryStorage* storage = new MemoryStorage;
    DefaultDataManager data{std::unique_ptr<IDataStorage>(storage)};
    DefaultAudioManager audio{data};
    AudioPlayer* player = nullptr;
};

TEST_F(DefaultAudioManagerTest, StartUpLoadsEveryCueOnceWithItsVolumes) {
    // Takes away the third of the six Buy variants, to show that one missing file neither fails
    // the start-up nor shifts the other variants.
    std::filesystem::remove(assets.root() / "Audio" / "SFX_Buy_3.wav");
    auto first = audio.Initialize();
    // Initialize only begins the work; the flag must stay false until a frame has completed the
    // loads.
    EXPECT_FALSE(audio.initialized());
    engine.Frame(kFrame);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(audio.initialized());
    EXPECT_EQ(audio.Initialize().state(), first.state()) << "a later call gets the same task";

    // Equal sizes together with the lookup of each expected cue below mean that the table has no
    // extra cues either.
    ASSERT_EQ(audio.clipTable().size(), ExpectedCues().size());
    EXPECT_EQ(audio.clipTable().count(Audio::None), 0u);
    for (const CueFiles& cue : ExpectedCues()) {
        const auto& variants = audio.clipTable().at(cue.audio);
        ASSERT_EQ(variants.size(), cue.names.size()) << ToString(cue.audio);
        for (std::size_t i = 0; i < variants.size(); ++i) {
            // Checked before the clip, so the variant whose file is missing must still carry its
            // volume. It also keeps index 2, which leaves a choice by index pointing at the right
            // sound.
            EXPECT_EQ(variants[i].volume, cue.volume) << cue.names[i];
            if (cue.names[i] == "SFX_Buy_3") {
                EXPECT_EQ(variants[i].clip, nullptr) << "a missing file leaves its variant without a clip";
                continue;
            }
            ASSERT_NE(variants[i].clip, nullptr) << cue.names[i];
            EXPECT_EQ(variants[i].clip->name(), cue.names[i]);
            EXPECT_EQ(variants[i].clip->streamed(), cue.volume == 0.6f) << "music is streamed";
        }
    }
}

// Covers two early stages, before Initialize and while the loads are pending. Requests in both
// must be dropped and not queued, which is why the channels are inspected again once loading has
// finished.
TEST_F(DefaultAudioManagerTest, RequestsBeforeStartUpAreIgnored) {
    platform::Transform& unit = GameObject()->transform();
    audio.PlayMusic(Audio::MenuScene);
    audio.ChangeMusic(Audio::PlayingDual);
    audio.PlaySound(Audio::Tap, nullptr);
    audio.PlaySound(Audio::Attack, EntityType::Giant, &unit);
    // -1 is the answer when no loop was started, and StopLoopSound accepts it.
    EXPECT_EQ(audio.PlayLoopSound(Audio::Laser, &unit), -1);
    EXPECT_EQ(audio.CurrentMusic(), Audio::None);

    auto started = audio.Initialize();
    audio.PlaySound(Audio::Tap, nullptr);  // still loading
    engine.Frame(kFrame);
    ASSERT_TRUE(started.IsCompletedSuccessfully());

    EXPECT_FALSE(player->bgmSource()->isPlaying());
    EXPECT_TRUE(player->oneShotSfxSource()->oneShots().empty());
    EXPECT_TRUE(player->spatialSfxSources().empty());
    EXPECT_TRUE(player->loopSfxSources().empty());

    audio.PlayMusic(Audio::MenuScene);
    EXPECT_EQ(audio.CurrentMusic(), Audio::MenuScene) << "the same request after start-up plays";
    EXPECT_TRUE(player->bgmSource()->isPlaying());
}

// Runs without Start, so the setters must reach both the storage and the player before any clip is
// loaded.
TEST_F(DefaultAudioManagerTest, TheSwitchesAreStoredAsOneOrZeroAndOnlyOneReadsAsOn) {
    EXPECT_TRUE(audio.MusicEnabled()) << "a first start reads the default 1";
    EXPECT_TRUE(audio.SoundEnabled());

    audio.SetMusicEnabled(false);
    EXPECT_EQ(storage->ints.at("music_enabled"), 0);
    EXPECT_FALSE(audio.MusicEnabled());
    EXPECT_FALSE(player->MusicEnabled());
    EXPECT_TRUE(player->bgmSource()->mute());
    audio.SetSoundEnabled(false);
    EXPECT_EQ(storage->ints.at("sound_enabled"), 0);
    EXPECT_FALSE(player->SoundEnabled());

    audio.SetMusicEnabled(true);
    audio.SetSoundEnabled(true);
    EXPECT_EQ(storage->ints.at("music_enabled"), 1);
    EXPECT_EQ(storage->ints.at("sound_enabled"), 1);
    EXPECT_TRUE(player->MusicEnabled() && player->SoundEnabled());

    // Written past the setters, which store just 0 and 1. Neither 2 nor -1 may count as on, so a
    // plain test for non-zero would be wrong.
    storage->ints["music_enabled"] = 2;
    storage->ints["sound_enabled"] = -1;
    EXPECT_FALSE(audio.MusicEnabled());
    EXPECT_FALSE(audio.SoundEnabled());
}

// The sound switch holds 2 here, so the player must be given the result of the "equals 1" rule and
// not the raw number converted to bool.
TEST_F(DefaultAudioManagerTest, StartUpHandsTheStoredSwitchesToThePlayer) {
    storage->ints["music_enabled"] = 0;
    storage->ints["sound_enabled"] = 2;
    Start();
    EXPECT_FALSE(player->MusicEnabled());
    EXPECT_TRUE(player->bgmSource()->mute());
    EXPECT_FALSE(player->SoundEnabled());
    EXPECT_EQ(audio.PlayLoopSound(Audio::Laser, nullptr), -1);
    audio.PlaySound(Audio::Tap, nullptr);
    EXPECT_TRUE(PlainSounds().empty());
}

// Follows one music source through a repeated request, a cross-fade and a stop. CurrentMusic
// reports the request at once, while the clip and the volume follow over the next frames.
TEST_F(DefaultAudioManagerTest, AskingForThePlayingMusicAgainDoesNotRestartIt) {
    Start();
    AudioSource& bgm = *player->bgmSource();
    audio.PlayMusic(Audio::PlayingDual);
    ASSERT_EQ(bgm.clip()->name(), "Music_mode_dual");
    Seconds(1.0f);
    const float played = bgm.time();
    audio.PlayMusic(Audio::PlayingDual);
    engine.Frame(kFrame);
    // A restart would put the position back near 1/60 of a second, well below the roughly one
    // second already played.
    EXPECT_GT(bgm.time(), played);

    audio.ChangeMusic(Audio::PlayingAttack);
    EXPECT_EQ(audio.CurrentMusic(), Audio::PlayingAttack);
    // 63 frames lie just past the middle of the two-second fade, where the clip has been swapped.
    // The next 60 bring the total to 123, past the 120 frames of the full fade.
    Seconds(1.05f);
    EXPECT_EQ(bgm.clip()->name(), "Music_attack");
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(bgm.volume(), 0.6f) << "the cross-fade takes two seconds in all";

    audio.StopMusic();
    // Cleared at once although the sound is still fading out. This is what lets the same cue be
    // requested again below without being taken for a repeat.
    EXPECT_EQ(audio.CurrentMusic(), Audio::None);
    Seconds(1.05f);
    EXPECT_FALSE(bgm.isPlaying());
    audio.PlayMusic(Audio::PlayingAttack);
    EXPECT_TRUE(bgm.isPlaying()) << "after a stop the same music may start again";
}

TEST_F(DefaultAudioManagerTest, SomeCuesTakeTheirVariantByEntityKind) {
    Start();
    struct Case {
        Audio audio;
        EntityType kind;
        const char* clip;
    };
    // Enemy and legend kinds share a cue's rule with the plain ones, and Boss attacks with the
    // Giant's clip. For Buy, Miner and Giant pin the two ends of the list, variants 1 and 6.
    const Case cases[] = {
        {Audio::HitByArrow, EntityType::Statue, "SFX_Hit_By_Arrow_2"},
        {Audio::HitByArrow, EntityType::Sword, "SFX_Hit_By_Arrow_1"},
        {Audio::HitByArrow, EntityType::GiantEnemy, "SFX_Hit_By_Arrow_1"},
        {Audio::Buy, EntityType::Miner, "SFX_Buy_1"},
        {Audio::Buy, EntityType::Giant, "SFX_Buy_6"},
        {Audio::Attack, EntityType::Minion, "SFX_attack_2"},
        {Audio::Attack, EntityType::ArcherEnemy, "SFX_attack_3"},
        {Audio::Attack, EntityType::SpearLegend, "SFX_attack_4"},
        {Audio::Attack, EntityType::WizardEnemy, "SFX_attack_5"},
        {Audio::Attack, EntityType::Giant, "SFX_attack_6"},
        {Audio::Attack, EntityType::Boss, "SFX_attack_6"},
        {Audio::Attack, EntityType::ArcherTowerEnemy, "SFX_attack_7"},
        {Audio::Attack, EntityType::Healer, "SFX_attack_8"},
        // Cues without a rule take any variant; a one-variant cue shows it.
        {Audio::StatueFall, EntityType::Statue, "SFX_Destroy_Statue"},
    };
    for (const Case& c : cases) {
        // Drops the voice of the previous case, since the matcher below accepts exactly one name.
        // The null transform keeps the sound on the plain channel that PlainSounds reads.
        player->oneShotSfxSource()->Stop();
        audio.PlaySound(c.audio, c.kind, nullptr);
        EXPECT_THAT(PlainSounds(), ::testing::ElementsAre(c.clip)) << ToString(c.audio) << " " << engine::ToString(c.kind);
    }
}

TEST_F(DefaultAudioManagerTest, ARandomVariantCanBeAnyOfTheCuesClips) {
    Start();
    // A fixed seed makes the draws repeatable. With six equally likely clips, 120 draws would miss
    // at least one about twice in a billion seeds.
    platform::Random::InitState(7);
    std::set<std::string> heard;
    for (int i = 0; i < 120; ++i) {
        audio.PlaySound(Audio::Buy, nullptr);
        // Voices pile up because no frame runs in between; the newest is at the back.
        heard.insert(PlainSounds().back());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"SFX_Buy_1", "SFX_Buy_2", "SFX_Buy_3", "SFX_Buy_4", "SFX_Buy_5", "SFX_Buy_6"}));
}

TEST_F(DefaultAudioManagerTest, AVariantWithoutAClipPlaysNothing) {
    std::filesystem::remove(assets.root() / "Audio" / "SFX_laser_loop.wav");
    std::filesystem::remove(assets.root() / "Audio" / "SFX_Hit_By_Arrow_2.wav");
    std::filesystem::remove(assets.root() / "Audio" / "Music_mode_dual.wav");
    // Start asserts success, so the three missing files must not make Initialize fail.
    Start();
    platform::Transform& statue = GameObject()->transform();
    EXPECT_EQ(audio.PlayLoopSound(Audio::Laser, &statue), -1);
    // Statue selects the second arrow variant, the one whose file was removed. It is asked for
    // with and without a position, so both channels have to cope with the missing clip.
    audio.PlaySound(Audio::HitByArrow, EntityType::Statue, &statue);
    audio.PlaySound(Audio::HitByArrow, EntityType::Statue, nullptr);
    EXPECT_TRUE(player->spatialSfxSources().empty());
    EXPECT_TRUE(PlainSounds().empty());
    audio.PlayMusic(Audio::PlayingDual);
    EXPECT_FALSE(player->bgmSource()->isPlaying());
}

TEST_F(DefaultAudioManagerTest, LoopsAndPositionalSoundsGoToThePlayersChannels) {
    Start();
    platform::Transform& statue = GameObject()->transform();
    const std::int32_t laser = audio.PlayLoopSound(Audio::Laser, &statue);
    EXPECT_EQ(laser, 1);
    EXPECT_EQ(player->spatialSfxSources().at(0)->clip()->name(), "SFX_laser_loop");
    audio.PlaySound(Audio::Broken, &statue);
    // The laser still occupies the first positional source, so the second sound needs one of its
    // own.
    EXPECT_EQ(player->spatialSfxSources().size(), 2u);

    audio.SetSoundEnabled(false);
    EXPECT_FALSE(player->spatialSfxSources()[0]->gameObject().activeSelf()) << "the laser stops with the sound";
    audio.SetSoundEnabled(true);
    // Callers may pass back the -1 of a loop that did not start; it must leave the running one
    // alone.
    audio.StopLoopSound(-1);
    audio.StopLoopSound(laser);
    // 0 is a valid handle, so "no loop" has to be tested as -1 and not as zero.
    EXPECT_EQ(audio.PlayLoopSound(Audio::Laser, nullptr), 0);
}

TEST_F(DefaultAudioManagerTest, PauseAndResumeWorkEvenBeforeStartUp) {
    audio.PauseMusic();
    EXPECT_TRUE(player->paused());
    audio.ResumeMusic();
    EXPECT_FALSE(player->paused());
}

TEST_F(DefaultAudioManagerTest, ItIsKnownAsAudioManager) {
    // The locator is shared by the whole process. It is cleared before and after, so that neither
    // earlier registrations nor this one reach another test.
    ServiceLocator::Clear();
    auto service = std::make_shared<DefaultAudioManager>(data);
    ServiceLocator::Register<AudioManager>(service);
    EXPECT_EQ(RegisterService::GetServiceName<DefaultAudioManager>(), "AudioManager");
    // Registered once under the interface, the service must be found by its concrete type too, as
    // the same instance.
    EXPECT_EQ(&ServiceLocator::Resolve<AudioManager>(), service.get());
    EXPECT_EQ(&ServiceLocator::Resolve<DefaultAudioManager>(), service.get());
    ServiceLocator::Clear();
}

// Loads through the real backend but fails on one file, as a disk error would.
class FailingBackend final : public platform::IAudioBackend {
public:
    explicit FailingBackend(platform::IAudioBackend& real) : real_(real) {}
    std::shared_ptr<platform::AudioClip> LoadClip(const std::filesystem::path& file, std::string name,
                                                  platform::AudioClipLoadType type) override {
        // One name fails and the other clips go to the real backend, so the table is partly filled
        // when the error arrives. The message uses the bare file name, which keeps the expected
        // text free of the temporary folder.
        if (name == "SFX_Destroy_Statue") throw std::runtime_error("cannot read " + file.filename().string());
        return real_.LoadClip(file, std::move(name), type);
    }
    void Update(platform::Engine& engine) override { real_.Update(engine); }

private:
    // Borrowed, not owned; the wrapped backend must outlive this one.
    platform::IAudioBackend& real_;
};

TEST_F(DefaultAudioManagerTest, AFailedStartUpFailsWithTheErrorAndPlaysNothing) {
    FailingBackend failing(backend);
    engine.SetAudioBackend(&failing);
    auto started = audio.Initialize();
    engine.Frame(kFrame);
    // The failing backend is local to this test and dies before the fixture's engine, so the
    // engine must be given the real one back.
    engine.SetAudioBackend(&backend);
    ASSERT_TRUE(started.IsFaulted());
    EXPECT_THAT([&] { started.Result(); }, ::testing::ThrowsMessage<std::runtime_error>("cannot read SFX_Destroy_Statue.wav"));
    EXPECT_FALSE(audio.initialized());
    ASSERT_EQ(audio.clipTable().count(Audio::Tap), 1u) << "the cues that did load are kept";

    platform::Transform& unit = GameObject()->transform();
    audio.PlayMusic(Audio::MenuScene);
    // Tap has its clip in the table and still has to stay silent: playing depends on a completed
    // start-up, not on whether the cue was loaded.
    audio.PlaySound(Audio::Tap, nullptr);
    audio.PlaySound(Audio::Attack, EntityType::Sword, &unit);
    EXPECT_EQ(audio.PlayLoopSound(Audio::Laser, nullptr), -1);
    EXPECT_EQ(audio.CurrentMusic(), Audio::None);
    EXPECT_FALSE(player->bgmSource()->isPlaying());
    EXPECT_TRUE(PlainSounds().empty());
    EXPECT_TRUE(player->spatialSfxSources().empty());
}

}  // namespace
}  // namespace game
