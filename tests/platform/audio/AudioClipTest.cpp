/*
 * Checks loading audio clips by name from an assets folder, with and without a mixer behind the
 * engine. Each fixture test writes files into a temporary folder, starts a load and runs one
 * frame, because the result is delivered from the frame loop. A clip that can't be provided is a
 * null pointer in a successful task, so callers test the pointer instead of catching an error.
 * Cancellation is kept for loads that the engine did not live to finish.
 */
#include "platform/audio/AudioClip.h"

#include <fstream>
#include <limits>
#include <stdexcept>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/async/Task.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using testing::TempAssets;

class AudioClipTest : public ::testing::Test {
protected:
    // Clip paths such as "Audio/Tap" are resolved against this root, so it is set before any load.
    void SetUp() override { engine.resources().SetRoot(assets.root()); }

    // Loads `path` and runs the frame that completes the load.
    std::shared_ptr<AudioClip> Load(const std::string& path, AudioClipLoadType type = AudioClipLoadType::DecompressOnLoad) {
        auto task = AudioClip::LoadAsync(path, type);
        EXPECT_FALSE(task.IsCompleted()) << "a load completes from the frame loop, not inside the call";
        engine.Frame(1.0f / 60.0f);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.Result();
    }

    // Members are destroyed in reverse order: the engine goes first, while the backend it may
    // point to and the folder it reads from still exist.
    TempAssets assets;
    SdlAudioBackend backend;
    Engine engine;
};

TEST_F(AudioClipTest, AWavFileLoadsThroughTheMixerWithItsLength) {
    // A silent backend loads no clips, so the rest of the test would say nothing about the mixer.
    ASSERT_FALSE(backend.silent());
    engine.SetAudioBackend(&backend);
    assets.AddWav("SFX_Buy_6", 0.25);

    for (auto type : {AudioClipLoadType::DecompressOnLoad, AudioClipLoadType::Streaming}) {
        auto clip = Load("Audio/SFX_Buy_6", type);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "SFX_Buy_6");
        EXPECT_EQ(clip->file(), assets.root() / "Audio" / "SFX_Buy_6.wav");
        // Both load types must report samples and a length; only the streamed flag tells them
        // apart.
        EXPECT_TRUE(clip->hasSamples());
        EXPECT_EQ(clip->streamed(), type == AudioClipLoadType::Streaming);
        EXPECT_TRUE(clip->lengthKnown());
        EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);
    }
}

TEST_F(AudioClipTest, AMissingClipGivesNoClipAndNoError) {
    engine.SetAudioBackend(&backend);
    assets.AddWav("Present", 0.1);
    // Data files next to the name are not audio, and paths out of the assets folder are refused.
    std::ofstream(assets.root() / "Audio" / "Notes.json") << "{}";
    // Escape.wav is a real WAV file in an existing folder, so its null result comes from the path
    // being refused and not from a missing file.
    std::filesystem::create_directories(assets.root() / "Outside");
    testing::WriteSilentWav(assets.root() / "Outside" / "Escape.wav", 0.1);

    ScopedLogCapture log;
    // The last path names an existing file but includes the extension. Clip names are given
    // without one, so it finds nothing either.
    for (const char* path : {"Audio/Absent", "Audio/Notes", "Audio/../Outside/Escape", "Audio/Present.wav"}) {
        EXPECT_EQ(Load(path), nullptr) << path;
    }
    EXPECT_THAT(log.sink().texts("error"), ::testing::IsEmpty());
}

TEST_F(AudioClipTest, AFileThatIsNotAudioGivesNoClipAndNamesTheFile) {
    engine.SetAudioBackend(&backend);
    std::filesystem::create_directories(assets.root() / "Audio");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the load reads it.
    std::ofstream(assets.root() / "Audio" / "Broken.ogg") << "not a sound at all";
    // The .ogg is the one the clip's name finds first, so the good .wav beside it is not used.
    assets.AddWav("Broken", 0.1);

    ScopedLogCapture log;
    EXPECT_EQ(Load("Audio/Broken"), nullptr);
    const auto errors = log.sink().texts("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Broken.ogg"));
}

TEST_F(AudioClipTest, WithoutABackendAnExistingFileGivesAClipWithoutSamples) {
    assets.AddWav("Tap", 0.1);
    // No backend was set, so the file is found but not decoded: the clip has a name, no samples
    // and length 0. A missing file still gives null.
    auto clip = Load("Audio/Tap");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Tap");
    EXPECT_FALSE(clip->hasSamples());
    EXPECT_EQ(clip->length(), 0.0f);
    EXPECT_EQ(Load("Audio/Absent"), nullptr);
}

TEST(AudioClipLoad, ALoadStillPendingWhenTheEngineGoesEndsCancelled) {
    Task<std::shared_ptr<AudioClip>> task;
    {
        Engine engine;
        // No frame is run, so the load is still pending when the engine's scope ends.
        task = AudioClip::LoadAsync("Audio/Absent");
    }
    EXPECT_TRUE(task.IsCanceled());
}

TEST(AudioClipCreate, SilentClipsNeedAValidLength) {
    EXPECT_EQ(AudioClip::CreateSilent("Beep", 1.5f)->length(), 1.5f);
    EXPECT_THROW(AudioClip::CreateSilent("Beep", -1.0f), std::invalid_argument);
    // Infinity is greater than zero, so a check for negative values alone would let it through.
    EXPECT_THROW(AudioClip::CreateSilent("Beep", std::numeric_limits<float>::infinity()), std::invalid_argument);
}

}  // namespace
}  // namespace platform
