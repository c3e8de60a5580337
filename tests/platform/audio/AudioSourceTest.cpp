/*
 * Checks the state an audio source keeps by itself: what is playing, how far it has got, and how
 * loud and where it should sound. No mixer takes part; frames of a fixed length advance the
 * voices, and silent clips supply only a length. A source has one main voice for its clip and a
 * list of one-shots beside it, and the tests watch how play, pause, stop and deactivation act on
 * each. Volume and pan are computed on request from the source's settings and the listener passed
 * in.
 */
#include "platform/audio/AudioSource.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/TemplateError.h"

namespace platform {
namespace {

// At this step a clip of half a second lasts exactly 30 frames, which the frame counts below rely
// on.
constexpr float kFrame = 1.0f / 60.0f;

// No backend is set: the sources' own state is what game code sees.
class AudioSourceTest : public ::testing::Test {
protected:
    // The position is set on the object before the source is added, so the distance tests can
    // place a source in one call.
    AudioSource& MakeSource(Vector3 at = {}) {
        GameObject* object = GameObject::Create("Speaker");
        object->transform().SetPosition(at);
        return *object->AddComponent<AudioSource>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(kFrame);
    }

    Engine engine;
    std::shared_ptr<AudioClip> halfSecond = AudioClip::CreateSilent("Half", 0.5f);
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOnTheRealTimeClock) {
    AudioSource& source = MakeSource();
    source.SetClip(halfSecond);
    source.Play();
    EXPECT_TRUE(source.isPlaying());

    Time::SetTimeScale(0.0f);  // a paused game does not hold sounds
    // 29 frames are about 0.483 s, just short of the clip's 0.5 s; the next frame reaches the end.
    Frames(29);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 29 * kFrame, 1e-4f);
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clip(), halfSecond) << "the clip stays set after it has played";
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndPlaysOn) {
    AudioSource& source = MakeSource();
    source.SetClip(halfSecond);
    source.SetLoop(true);
    source.Play();
    // 45 frames are 0.75 s. One full pass of 0.5 s is taken off, so the position is 0.25 s into
    // the second pass.
    Frames(45);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 45 * kFrame - 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, PauseHoldsEverythingAndStopEndsEverything) {
    AudioSource& source = MakeSource();
    source.SetClip(halfSecond);
    source.Play();
    // The one-shot lasts 6 frames. It plays 3 before the pause and gets 6 more afterwards, while
    // the clip is then only at 9 of its 30 frames.
    source.PlayOneShot(AudioClip::CreateSilent("Ping", 0.1f), 0.5f);
    Frames(3);

    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // 60 frames would outlast both sounds, so finding them unchanged shows that the pause stops
    // their clocks.
    Frames(60);
    EXPECT_NEAR(source.time(), 3 * kFrame, 1e-4f);
    EXPECT_EQ(source.oneShots().size(), 1u);

    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    Frames(6);
    EXPECT_TRUE(source.oneShots().empty()) << "the one-shot finished its 0.1 s";
    EXPECT_TRUE(source.isPlaying());

    source.PlayOneShot(halfSecond);
    // Stop clears the one-shots as well and rewinds the clip, unlike Pause, which keeps both for
    // UnPause.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.oneShots().empty());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsAndANewClipStopsTheOldOne) {
    AudioSource& source = MakeSource();
    source.SetClip(halfSecond);
    source.Play();
    Frames(10);
    source.Pause();
    // Play on a paused source begins again at 0; only UnPause carries on from the held position.
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);

    // Setting a different clip ends playback and does not start the new one; that takes another
    // Play.
    source.SetClip(AudioClip::CreateSilent("Other", 1.0f));
    EXPECT_FALSE(source.isPlaying());
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "nothing to play";
}

TEST_F(AudioSourceTest, OneShotsLeaveTheClipAlone) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(halfSecond, 0.5f);
    source.PlayOneShot(halfSecond);
    // A null clip is ignored and adds no voice, which is why the count below is 2.
    source.PlayOneShot(nullptr);
    EXPECT_EQ(source.clip(), nullptr);
    // isPlaying speaks for the main clip only, so running one-shots leave it false.
    EXPECT_FALSE(source.isPlaying());
    ASSERT_EQ(source.oneShots().size(), 2u);
    source.SetVolume(0.8f);
    // The shot's own scale is multiplied by the source's volume: 0.5 * 0.8 = 0.4. The volume was
    // changed after the shot began, so it is read at the time of the call.
    EXPECT_FLOAT_EQ(source.VolumeOf(source.oneShots()[0], nullptr), 0.4f);
    Frames(30);
    EXPECT_TRUE(source.oneShots().empty());
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsItsSounds) {
    AudioSource& source = MakeSource();
    source.SetClip(halfSecond);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(halfSecond);
    EXPECT_EQ(AudioSource::EnabledSources().size(), 1u);

    // Deactivation ends the voices for good and takes the source off the shared list. Activation
    // puts it back on the list, but even a looping clip does not resume.
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.oneShots().empty());
    EXPECT_TRUE(AudioSource::EnabledSources().empty());
    source.gameObject().SetActive(true);
    EXPECT_EQ(AudioSource::EnabledSources().size(), 1u);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PositionalVolumeFallsLinearlyFromMinimumToMaximumDistance) {
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    AudioListener& listener = *camera->AddComponent<AudioListener>();
    ASSERT_EQ(AudioListener::Main(), &listener);

    struct Case {
        float distance;
        float blend;
        float expected;
    };
    // The cases use the default distances, with full volume up to 2 and none from 6 on. At 4 the
    // share is (6 - 4) / (6 - 2) = 0.5. Blend mixes that share with full volume, so at distance 8
    // a blend of 0.5 gives 0.5 and a blend of 0 ignores distance. The case at -4 shows that the
    // side does not matter.
    for (const Case& c : {Case{1.0f, 1.0f, 1.0f}, Case{2.0f, 1.0f, 1.0f}, Case{4.0f, 1.0f, 0.5f}, Case{6.0f, 1.0f, 0.0f},
                          Case{8.0f, 1.0f, 0.0f}, Case{8.0f, 0.5f, 0.5f}, Case{8.0f, 0.0f, 1.0f}, Case{-4.0f, 1.0f, 0.5f}}) {
        // The z value matches the camera's, so the distance to the listener is just the x offset.
        AudioSource& source = MakeSource({c.distance, 0.0f, -10.0f});
        source.SetSpatialBlend(c.blend);
        source.SetClip(halfSecond);
        source.Play();
        EXPECT_FLOAT_EQ(source.VolumeOf(*source.clipVoice(), &listener), c.expected)
            << "distance " << c.distance << ", blend " << c.blend;
        EXPECT_FLOAT_EQ(source.VolumeOf(*source.clipVoice(), nullptr), 1.0f) << "no listener, no distance";
        source.SetMute(true);
        // Mute zeroes the computed volume but leaves the voice running, so its position keeps
        // advancing.
        EXPECT_EQ(source.VolumeOf(*source.clipVoice(), &listener), 0.0f);
        EXPECT_TRUE(source.isPlaying()) << "a muted source plays on";
    }
}

TEST_F(AudioSourceTest, PanFollowsTheSideOfTheListener) {
    GameObject* camera = GameObject::Create("Camera");
    AudioListener& listener = *camera->AddComponent<AudioListener>();
    AudioSource& right = MakeSource({3.0f, 0.0f, 0.0f});
    AudioSource& farLeft = MakeSource({-20.0f, 0.0f, 0.0f});
    right.SetSpatialBlend(1.0f);
    farLeft.SetSpatialBlend(1.0f);
    // Pan is positive to the right and negative to the left. The source 20 units away is held at
    // the limit of -1.
    EXPECT_FLOAT_EQ(right.StereoPan(&listener), 0.5f);
    EXPECT_FLOAT_EQ(farLeft.StereoPan(&listener), -1.0f);
    // Without spatial blend the position has no say, so the sound returns to the centre.
    farLeft.SetSpatialBlend(0.0f);
    EXPECT_EQ(farLeft.StereoPan(&listener), 0.0f);
}

TEST_F(AudioSourceTest, SettingsStayInRange) {
    AudioSource& source = MakeSource();
    source.SetVolume(1.5f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_EQ(source.volume(), 0.0f);
    source.SetSpatialBlend(3.0f);
    EXPECT_EQ(source.spatialBlend(), 1.0f);
    // Raising the minimum above the current maximum pulls the maximum up with it to 10. Setting
    // the maximum to 4 afterwards is held at that minimum.
    source.SetMinDistance(10.0f);
    EXPECT_EQ(source.maxDistance(), 10.0f) << "the maximum never lies below the minimum";
    source.SetMaxDistance(4.0f);
    EXPECT_EQ(source.maxDistance(), 10.0f);
}

TEST_F(AudioSourceTest, TemplatesSetASourcesEditorValues) {
    // Registration comes before Instantiate, which has to turn type names such as "AudioSource"
    // into components.
    RegisterAudioComponents();
    const auto prefab = Prefab::Parse(R"({ "name": "Player", "components": [
        {"type": "AudioSource", "volume": 0.6, "loop": true, "mute": true,
         "spatialBlend": 1, "minDistance": 2, "maxDistance": 6},
        {"type": "AudioListener"} ] })",
                                      "Player.json");
    GameObject* object = Instantiate(*prefab);
    auto* source = object->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(source->mute());
    EXPECT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_EQ(source->minDistance(), 2.0f);
    EXPECT_EQ(source->maxDistance(), 6.0f);
    EXPECT_EQ(AudioListener::Main(), object->GetComponent<AudioListener>());

    // Parsing accepts the text in place of a number, since the JSON itself is well formed. The
    // error appears on Instantiate, which is why only that call is inside the try.
    const auto bad = Prefab::Parse(R"({ "name": "Bad", "components": [ {"type": "AudioSource", "volume": "loud"} ] })",
                                   "Bad.json");
    try {
        Instantiate(*bad);
        FAIL() << "expected a template error";
    } catch (const TemplateError& e) {
        const std::string message = e.what();
        // The message has to name both the template and the property, so that a wrong value can be
        // found in the data.
        EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find("volume"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace platform
