/*
 * Checks the timing of particle effects and trails by counting frames. A frame lasts 1/64 s, which
 * a float holds exactly, so sums such as 16 frames = 0.25 s carry no rounding error and the tests
 * can name the very frame at which something ends. For effects, playing and being alive are
 * separate states: emission ends first, and the particles already out last for their lifetime.
 * Trails collect points as frames run and drop them by age.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/render/TrailRenderer.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

class EffectTest : public PresentationTest {
protected:
    // Leaves the effect configured but not started; the tests start it with Play or by enabling
    // the object.
    ParticleSystem& MakeEffect(float duration, bool loop, float lifetime) {
        auto* effect = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        effect->SetEffect("Sparks");
        effect->SetDuration(duration);
        effect->SetLoop(loop);
        effect->SetStartLifetime(lifetime);
        return *effect;
    }
};

TEST_F(EffectTest, AOneShotEffectEmitsForItsDurationThenLivesOnForItsParticlesLifetime) {
    ParticleSystem& effect = MakeEffect(0.5f, false, 0.25f);
    Step(1);
    EXPECT_FALSE(effect.isAlive());  // nothing plays until asked

    effect.Play();
    Step(16);  // 0.25 s
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_FLOAT_EQ(effect.time(), 0.25f);
    effect.Play();  // already playing: carries on
    EXPECT_FLOAT_EQ(effect.time(), 0.25f);
    EXPECT_EQ(effect.playCount(), 1);

    Step(16);  // 0.5 s: emission over
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(effect.isAlive());
    // The last particles live 0.25 s, another 16 frames, so the effect is over 0.75 s after it
    // began.
    Step(16);
    EXPECT_FALSE(effect.isAlive());

    effect.Play();  // over, so this starts it again
    // Only real starts are counted, so the call made while the effect was playing left this at 1.
    EXPECT_EQ(effect.playCount(), 2);
    EXPECT_TRUE(effect.isPlaying());
}

TEST_F(EffectTest, ALoopingEffectWrapsAndStopsOnlyWhenTold) {
    ParticleSystem& effect = MakeEffect(0.25f, true, 0.125f);
    effect.Play();
    Step(20);  // 0.3125 s = one cycle and 0.0625
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_FLOAT_EQ(effect.time(), 0.0625f);

    effect.Stop();
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(effect.isAlive());
    // Eight frames are 0.125 s, the lifetime of the particles that were out when the loop was
    // stopped.
    Step(8);
    EXPECT_FALSE(effect.isAlive());

    // Stop then Play restarts a running effect (as the upgrade dialog does).
    effect.Play();
    Step(4);
    // Passing true also removes the particles at once, where a plain Stop let them live out their
    // time.
    effect.Stop(true);
    EXPECT_FALSE(effect.isAlive());
    effect.Play();
    EXPECT_FLOAT_EQ(effect.time(), 0.0f);
    EXPECT_EQ(effect.playCount(), 3);
}

TEST_F(EffectTest, EnablingPlaysWhenAskedToAndDisablingClears) {
    ParticleSystem& effect = MakeEffect(1.0f, true, 1.0f);
    effect.SetPlayOnAwake(true);
    // The object was already active when the flag was set, so it has to go off and on again for
    // the flag to take effect.
    effect.gameObject().SetActive(false);
    effect.gameObject().SetActive(true);
    EXPECT_TRUE(effect.isPlaying());
    effect.gameObject().SetActive(false);
    // Particles with a lifetime of a full second would still be out, so disabling must have
    // cleared them.
    EXPECT_FALSE(effect.isAlive());
    EXPECT_THROW(effect.SetDuration(0), std::invalid_argument);
}

TEST_F(EffectTest, ATrailRecordsThePathOfItsObjectOverItsTime) {
    GameObject* arrow = GameObject::Create("Arrow");
    auto* trail = arrow->AddComponent<TrailRenderer>();
    trail->SetTime(0.25f);
    trail->SetMinVertexDistance(0.5f);

    for (int i = 0; i < 8; ++i) {
        arrow->transform().SetPosition({static_cast<float>(i), 0, 0});
        Step(1);
    }
    ASSERT_EQ(trail->positionCount(), 8);
    // Index 0 is the oldest point and the highest index the newest.
    EXPECT_EQ(trail->GetPosition(0), (Vector3{0, 0, 0}));
    EXPECT_EQ(trail->GetPosition(7), (Vector3{7, 0, 0}));

    // Moves shorter than the vertex distance add nothing.
    arrow->transform().SetPosition({7.25f, 0, 0});
    Step(1);
    EXPECT_EQ(trail->positionCount(), 8);

    // A point lives 0.25 s, 16 frames: the one of frame 1 goes at frame 18, the last at frame 25.
    trail->SetEmitting(false);
    Step(8);
    // This is frame 17, where the oldest point is exactly 0.25 s old and still counts. It goes
    // once it is older than that.
    EXPECT_EQ(trail->positionCount(), 8);
    Step(1);
    EXPECT_EQ(trail->positionCount(), 7);
    Step(8);
    EXPECT_EQ(trail->positionCount(), 0);

    trail->SetEmitting(true);
    Step(1);
    // Emission resumes with a point on the next frame, although the object has not moved.
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    Step(1);
    arrow->SetActive(false);  // back into a pool
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(EffectTest, TrailsStandStillWhileTheGameIsPaused) {
    GameObject* arrow = GameObject::Create("Arrow");
    auto* trail = arrow->AddComponent<TrailRenderer>();
    trail->SetTime(0.1f);
    Step(1);
    Time::SetTimeScale(0);
    // Sixty frames would be over 0.9 s of running time, far beyond the trail's 0.1 s, so the point
    // survives only because its age follows scaled time.
    Step(60);
    EXPECT_EQ(trail->positionCount(), 1);
}

}  // namespace
