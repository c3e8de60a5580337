/*
 * Loads each clip named in the game's own table from the generated resource folder and checks that
 * it decodes with a plausible length. The fixture looks for that folder among the engine's
 * fallback roots and skips the test when there is none. Loads are started together, completed by
 * one engine frame and then examined one by one.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/AudioClipNames.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace game {
namespace {

using platform::AudioClip;
using platform::AudioClipLoadType;

// The clips the build synthesises, found the way the game finds them: through the default
// resource folders, decoded by the real mixer on the dummy driver.
class GeneratedAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& folder : engine.resources().fallbackRoots()) {
            // The loop does not stop at a match, so with several matching folders the last one is
            // kept.
            if (std::filesystem::is_directory(folder / "Audio")) generated = folder;
        }
        // A skip in SetUp also keeps the test body from running.
        if (generated.empty()) GTEST_SKIP() << "this build tree has no generated audio";
        ASSERT_FALSE(backend.silent());
        engine.SetAudioBackend(&backend);
    }

    platform::SdlAudioBackend backend;
    platform::Engine engine;
    std::filesystem::path generated;
};

TEST_F(GeneratedAudioTest, EveryClipOfTheTableResolvesAndDecodes) {
    platform::ScopedLogCapture log;
    std::vector<platform::Task<std::shared_ptr<AudioClip>>> loads;
    std::vector<const AudioClipNames::Cue*> cues;
    std::vector<std::string> names;
    for (const AudioClipNames::Cue& cue : AudioClipNames::All()) {
        for (const std::string& name : cue.names) {
            const std::string path = "Audio/" + name;
            // Checked apart from the load, so a missing file is reported by its path.
            EXPECT_TRUE(engine.resources().ResolveWithExtension(path, AudioClip::kExtensions)) << path;
            // The three lists grow together; index i means the same clip in all of them below.
            loads.push_back(AudioClip::LoadAsync(path, cue.music ? AudioClipLoadType::Streaming : AudioClipLoadType::DecompressOnLoad));
            cues.push_back(&cue);
            names.push_back(name);
        }
    }
    engine.Frame(1.0f / 60.0f);

    for (std::size_t i = 0; i < loads.size(); ++i) {
        ASSERT_TRUE(loads[i].IsCompletedSuccessfully()) << names[i];
        const std::shared_ptr<AudioClip>& clip = loads[i].Result();
        ASSERT_NE(clip, nullptr) << names[i];
        EXPECT_EQ(clip->name(), names[i]);
        EXPECT_TRUE(clip->hasSamples()) << names[i];
        EXPECT_EQ(clip->streamed(), cues[i]->music) << names[i];
        ASSERT_TRUE(clip->lengthKnown()) << names[i];
        // The bounds catch clips that decode but came out empty, cut short or far too long.
        if (cues[i]->music) {
            EXPECT_GE(clip->length(), 20.0f) << names[i];
            EXPECT_LE(clip->length(), 40.0f) << names[i];
        } else {
            EXPECT_GT(clip->length(), 0.02f) << names[i];
            EXPECT_LT(clip->length(), 5.0f) << names[i];
        }
    }
    EXPECT_THAT(log.sink().texts("error"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace game
