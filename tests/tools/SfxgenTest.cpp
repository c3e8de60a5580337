/*
 * Tests the generator of the game's sound clips, from whole WAV files down to single samples. The
 * GeneratedClips suite writes the full set once into a shared folder, and its tests read files
 * back through Samples and measure loudness, length, brightness and the joins of loops. One test
 * generates the set again with a different number of workers and compares bytes. The remaining
 * tests need no generated set: they check error messages, the encoding of samples and how tracks
 * wrap at the end of a loop.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ClipGenerator.h"
#include "MusicComposer.h"
#include "Reverb.h"
#include "SoundEffects.h"
#include "Track.h"
#include "WavFile.h"
#include "services/AudioClipNames.h"
#include "platform/audio/AudioTestSupport.h"

namespace sfxgen {
namespace {

using ::testing::HasSubstr;
using game::Audio;

// A file that cannot be opened gives an empty string, which Samples then reports as too short.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads four bytes, lowest first, by starting at the highest: 10 00 00 00 in hex gives 16. The
// cast to unsigned char stops bytes of 0x80 and above from being sign-extended into the result.
// The caller must make sure that at + 3 is inside the string.
std::uint32_t U32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
    return v;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

// A WAV file's samples in [-1, 1]; the header is checked on the way (16-bit PCM mono at the
// tool's rate, with sizes that match the file).
std::vector<float> Samples(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    EXPECT_GE(bytes.size(), 44u) << file;
    // EXPECT_GE lets the function carry on, so this return is what keeps the fixed header offsets
    // below within the string.
    if (bytes.size() < 44) return {};
    EXPECT_EQ(bytes.substr(0, 4), "RIFF") << file;
    // The RIFF size leaves out its own first 8 bytes and the data size leaves out the 44-byte
    // header: a file of 56 bytes states 48 and 12.
    EXPECT_EQ(U32(bytes, 4), bytes.size() - 8) << file;
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << file;
    EXPECT_EQ(U16(bytes, 20), 1) << file << ": PCM";
    EXPECT_EQ(U16(bytes, 22), 1) << file << ": mono";
    EXPECT_EQ(U32(bytes, 24), static_cast<std::uint32_t>(Track::kRate)) << file;
    EXPECT_EQ(U16(bytes, 34), 16) << file;
    EXPECT_EQ(bytes.substr(36, 4), "data") << file;
    EXPECT_EQ(U32(bytes, 40), bytes.size() - 44) << file;
    std::vector<float> samples;
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        // The cast to int16_t brings the sign back, and dividing by 32767 makes a stored 32767
        // read as exactly 1.0, which the full-scale check relies on.
        samples.push_back(static_cast<float>(static_cast<std::int16_t>(U16(bytes, i))) / 32767.0f);
    }
    return samples;
}

// How often the wave crosses zero per second: a rough measure of how bright a sound is.
double Crossings(const std::vector<float>& s) {
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    // Dividing by the length makes clips of different lengths comparable: 100 crossings in half a
    // second give 200. An empty clip gives 0/0, a NaN, which fails any less-than check.
    return crossings * static_cast<double>(Track::kRate) / static_cast<double>(s.size());
}

double Seconds(const std::vector<float>& s) { return static_cast<double>(s.size()) / Track::kRate; }

// The bend of the wave at sample i of a loop, with the end running on into the start.
float Bend(const std::vector<float>& s, std::size_t i) {
    const std::size_t n = s.size();
    // The second difference: samples on a straight line give 0, while a sudden step gives a large
    // value. Adding n before taking 1 away keeps the unsigned index from wrapping below zero at i
    // = 0. The clip must not be empty.
    return std::abs(s[(i + 1) % n] - 2.0f * s[i % n] + s[(i + n - 1) % n]);
}

// Every clip is generated once for the suite, as the build does it.
class GeneratedClips : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<platform::testing::TempAssets>();
        // Two workers here; AnyNumberOfWorkersWritesTheSameBytes repeats the work with one and
        // compares against this folder.
        ClipGenerator::WriteAll(folder_->root(), 2);
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static std::filesystem::path File(const std::string& name) { return folder_->root() / (name + ".wav"); }
    // The pointers lead into the table that All() gives, so that table has to outlive this call.
    static std::vector<const game::AudioClipNames::Cue*> Cues(bool music) {
        std::vector<const game::AudioClipNames::Cue*> cues;
        for (const auto& cue : game::AudioClipNames::All()) {
            if (cue.music == music) cues.push_back(&cue);
        }
        return cues;
    }

    static inline std::unique_ptr<platform::testing::TempAssets> folder_;
};

TEST_F(GeneratedClips, EveryNameOfTheTableIsASoundWithoutOffsetOrClipping) {
    std::size_t files = 0;
    for (const auto& cue : game::AudioClipNames::All()) {
        for (const std::string& name : cue.names) {
            ++files;
            ASSERT_TRUE(std::filesystem::is_regular_file(File(name))) << name;
            const std::vector<float> s = Samples(File(name));
            ASSERT_FALSE(s.empty()) << name;
            float peak = 0.0f;
            double sum = 0.0;
            int full = 0;
            for (float x : s) {
                peak = std::max(peak, std::abs(x));
                sum += x;
                // Counts samples at the 16-bit limit, where a wave that was too loud would have
                // been cut flat.
                full += std::abs(x) >= 1.0f;
            }
            EXPECT_GT(peak, 0.3f) << name << " is (nearly) silent";
            EXPECT_EQ(full, 0) << name << " reaches full scale";
            // The mean of a centred wave is near 0; a larger one means the whole wave is shifted
            // up or down.
            EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.01) << name << " is off centre";
        }
    }
    std::size_t written = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_->root())) written += entry.path().extension() == ".wav";
    // Catches stray files, and also a name listed twice in the table, which would be counted twice
    // but written once.
    EXPECT_EQ(written, files) << "one file per clip, and nothing else";
}

TEST_F(GeneratedClips, SoundEffectsStartAndStopInSilence) {
    for (const auto* cue : Cues(false)) {
        // A loop may begin and end away from zero as long as the two ends meet, so the silence
        // rule does not fit it.
        if (cue->audio == Audio::Laser) continue;  // a loop, checked below
        for (const std::string& name : cue->names) {
            const std::vector<float> s = Samples(File(name));
            ASSERT_GT(s.size(), 2u) << name;
            EXPECT_LT(std::abs(s.front()), 0.01f) << name << " starts with a click";
            EXPECT_LT(std::abs(s.back()), 0.01f) << name << " ends with a click";
            EXPECT_LT(Seconds(s), 5.0) << name;
        }
    }
}

TEST_F(GeneratedClips, LoopsJoinAsSmoothlyAsTheyRunElsewhere) {
    // The laser is the one loop among the effects; the music cues must add five more names to
    // reach the six expected.
    std::vector<std::string> loops{"SFX_laser_loop"};
    for (const auto* cue : Cues(true)) loops.insert(loops.end(), cue->names.begin(), cue->names.end());
    ASSERT_EQ(loops.size(), 6u);
    for (const std::string& name : loops) {
        const std::vector<float> s = Samples(File(name));
        ASSERT_GT(s.size(), 1000u) << name;
        std::vector<float> bends;
        // Leaves out two samples at each end, so the bends at the seam do not influence the
        // measure they are judged by.
        for (std::size_t i = 2; i + 2 < s.size(); ++i) bends.push_back(Bend(s, i));
        // Picks the bend that 99.9% of the others do not exceed: of 1,000,000 bends, the one at
        // rank 999,000. nth_element places just that one, without a full sort.
        const auto rank = bends.begin() + static_cast<std::ptrdiff_t>(bends.size() * 999 / 1000);
        std::nth_element(bends.begin(), rank, bends.end());
        const float usual = *rank;
        // The seam touches two bends: the one at sample 0 looks back to the last sample, and the
        // one at the last sample looks ahead to sample 0.
        EXPECT_LE(std::max(Bend(s, 0), Bend(s, s.size() - 1)), usual) << name << " jumps where it loops";
    }
    for (const auto* cue : Cues(true)) {
        const double seconds = Seconds(Samples(File(cue->names.front())));
        EXPECT_GE(seconds, 20.0) << cue->names.front();
        EXPECT_LE(seconds, 40.0) << cue->names.front();
    }
}

TEST_F(GeneratedClips, ClipsSoundLikeTheirNames) {
    std::map<std::string, std::vector<float>> s;
    for (const char* name : {"UISFX_Tap", "SFX_Giant_Hit_Tower_1", "SFX_Destroy_Statue", "soundCoinFly", "UISFX_popup_1",
                             "UISFX_popup_2", "SFX_DropGold_1", "SFX_Fireball_Explotion", "SFX_attack_2", "SFX_attack_6"}) {
        // A name used below must be in this list: operator[] would quietly create an empty clip,
        // and its length of 0 would pass the check for a short tap.
        s[name] = Samples(File(name));
    }
    EXPECT_LE(Seconds(s["UISFX_Tap"]), 0.1) << "a tap is short";
    EXPECT_GE(Seconds(s["SFX_Destroy_Statue"]), 2.0) << "a falling statue takes its time";
    // Heavy things sound low, metal and coins high, and defeat darker than victory.
    const std::pair<const char*, const char*> darker[] = {
        {"SFX_Giant_Hit_Tower_1", "UISFX_Tap"},   {"SFX_Fireball_Explotion", "soundCoinFly"},
        {"SFX_Destroy_Statue", "SFX_DropGold_1"}, {"SFX_attack_6", "SFX_attack_2"},
        {"UISFX_popup_2", "UISFX_popup_1"},
    };
    // The first name of each pair must have the lower crossing rate.
    for (const auto& [low, high] : darker) EXPECT_LT(Crossings(s[low]), Crossings(s[high])) << low << " vs " << high;
}

TEST_F(GeneratedClips, AnyNumberOfWorkersWritesTheSameBytes) {
    platform::testing::TempAssets again;
    const auto files = ClipGenerator::WriteAll(again.root(), 1);
    ASSERT_EQ(files.size(), ClipGenerator::Clips().size());
    for (const auto& file : files) {
        // Comparing inside EXPECT_TRUE keeps whole binary files out of the failure message.
        EXPECT_TRUE(ReadFile(file) == ReadFile(folder_->root() / file.filename())) << file.filename();
    }
}

TEST(SfxgenErrors, NameWhatIsWrong) {
    platform::testing::TempAssets folder;
    // The temporary stream closes at the end of this statement, so the file exists before the
    // cases run.
    std::ofstream(folder.root() / "taken") << "a file, not a folder";
    struct Case {
        const char* label;
        std::function<void()> call;
        std::string mentions;
    };
    // Variants are counted from 0 in the call but from 1 in the message, so index 7 is reported as
    // "variant 8".
    const Case cases[] = {
        {"music asked of the effects", [] { SoundEffects::Render(Audio::MenuScene, 0, "Music_main_menu"); }, "MenuScene"},
        {"an attack variant the game added", [] { SoundEffects::Render(Audio::Attack, 7, "SFX_attack_9"); }, "variant 8"},
        {"a unit the shop added", [] { SoundEffects::Render(Audio::Buy, 6, "SFX_Buy_7"); }, "variant 7"},
        {"no cue", [] { SoundEffects::Render(Audio::None, 0, "Nothing"); }, "None"},
        {"a cue the game added", [] { SoundEffects::Render(static_cast<Audio>(99), 0, "New"); }, "value 99"},
        {"an effect asked of the composer", [] { MusicComposer::Compose(Audio::Tap, "UISFX_Tap"); }, "Tap"},
        {"an empty track", [] { Track(0.0, false); }, "positive length"},
        {"a file in a missing folder", [&] { WavFile::Write(folder.root() / "absent" / "Tap.wav", Track(0.1, false)); },
         (folder.root() / "absent" / "Tap.wav").string()},
        {"a folder that is a file", [&] { ClipGenerator::WriteAll(folder.root() / "taken", 1); }, (folder.root() / "taken").string()},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call returned normally; it records a failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.label << ": no error";
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.mentions)) << c.label;
        }
    }
}

TEST(SfxgenWav, SamplesAreRoundedAndKeptInRange) {
    // Six samples' worth of seconds, which makes 12 bytes after the 44-byte header.
    Track track(6.0 / Track::kRate, false);
    track.samples() = {0.0f, 0.5f, -1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN(), -3.0f};
    const std::string bytes = WavFile::Encode(track);
    ASSERT_EQ(bytes.size(), 44u + 12u);
    // 0.5 * 32767 is 16383.5 and rounds to 16384. Values beyond 1 or -1 stop at 32767 and -32767,
    // and NaN becomes silence.
    const std::int16_t expected[] = {0, 16384, -32767, 32767, 0, -32767};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(static_cast<std::int16_t>(U16(bytes, 44 + 2 * i)), expected[i]) << i;
}

TEST(SfxgenTrack, WhatRunsPastTheEndOfALoopComesBackAtItsStart) {
    const float blip[] = {1.0f, 0.5f, 0.25f};
    Track loop(4.0 / Track::kRate, true);
    Track plain(4.0 / Track::kRate, false);
    for (Track* track : {&loop, &plain}) {
        // Starting at sample 2 of 4, the blip fills samples 2 and 3; its last value, 0.25, lands
        // on sample 0 of the loop and is dropped from the plain track.
        track->Mix(blip, 2.0 / Track::kRate);
        // Starting one sample early and doubled to 2, 1, 0.5, the first value wraps to sample 3 of
        // the loop; the plain track loses it and keeps 1 and 0.5 at samples 0 and 1.
        track->Mix(blip, -1.0 / Track::kRate, 2.0f);
    }
    EXPECT_THAT(loop.samples(), ::testing::ElementsAre(0.25f + 1.0f, 0.5f, 1.0f, 0.5f + 2.0f));
    EXPECT_THAT(plain.samples(), ::testing::ElementsAre(1.0f, 0.5f, 1.0f, 0.5f));

    // A room's tail does the same: a clap at the very end of a loop rings at its start.
    Track room(1.0, true);
    room.samples().back() = 1.0f;
    Reverb(0.5f, 0.5f).Apply(room, 1.0f);
    float start = 0.0f;
    // The room was silent apart from its last sample, so sound in the first quarter can only be a
    // tail that wrapped round.
    for (std::size_t i = 0; i < room.size() / 4; ++i) start = std::max(start, std::abs(room.samples()[i]));
    EXPECT_GT(start, 1e-3f);
}

}  // namespace
}  // namespace sfxgen
