/*
 * Draws trails, particle effects and animated sprites into a frame and judges them by the pixels
 * read back. A test places its objects, calls Render for one frame or Step for a run of them, then
 * samples with At in world units or scans the frame by pixel. A step is 1/64 s, so the step counts
 * stand for times. The time scale and the random generator are static state, which is why the
 * scale is put back before stepping on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ParticleStyles.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/TrailRenderer.h"

using namespace platform;
using namespace platform::testing;

namespace {

class EffectRenderTest : public RenderTest {
protected:
    // The channel sum must exceed 30, so an almost black (10, 10, 10) still counts as background.
    int LitPixels() const {
        int lit = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Color c = Pixel(x, y);
                if (c.r + c.g + c.b > 30) ++lit;
            }
        }
        return lit;
    }

    // Packs pixels row by row as 0xRRGGBB without alpha, so comparing two snapshots with ==
    // demands identical colours.
    std::vector<Uint32> Snapshot() const {
        std::vector<Uint32> pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Color c = Pixel(x, y);
                pixels.push_back(Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b);
            }
        }
        return pixels;
    }

    // Emission lasts 0.5 s and a particle lives 0.5 s, so an effect that does not loop is over one
    // second after Play.
    ParticleSystem& MakeEffect(const std::string& name, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* effect = object->AddComponent<ParticleSystem>();
        effect->SetEffect(name);
        effect->SetDuration(0.5f);
        effect->SetStartLifetime(0.5f);
        return *effect;
    }
};

TEST_F(EffectRenderTest, ATrailIsAStripThroughItsPointsFadingTowardsTheOldest) {
    GameObject* arrow = GameObject::Create("Arrow");
    auto* trail = arrow->AddComponent<TrailRenderer>();
    trail->SetTime(1.0f);
    trail->SetStartWidth(0.4f);
    trail->SetEndWidth(0.4f);
    trail->SetStartColor(Color::red());
    trail->SetEndColor(Color::red().WithAlpha(0.0f));
    // Recorded from the left, the oldest almost a whole trail time before the frame is drawn.
    const double now = 1.0 / 64.0;
    // Eleven points from x = -5 to 5: the first is 0.95 s old when drawn, the last has age 0.95 -
    // 0.095 * 10 = 0.
    for (int i = 0; i <= 10; ++i) {
        arrow->transform().SetPosition({-5.0f + static_cast<float>(i), 0, 0});
        trail->Record(now - 0.95 + 0.095 * i);
    }
    Render();

    EXPECT_GT(At(4.5f, 0.05f).r, 200) << "the newest end is strong";
    EXPECT_LT(At(-4.5f, 0.05f).r, 60) << "the oldest end has faded";
    // The strip reaches 0.2 units to each side of its line, so y = 0.15 is inside and y = 0.5 is
    // clear of it.
    EXPECT_GT(At(4.5f, 0.15f).r, 150) << "0.4 units wide";
    EXPECT_TRUE(Near(At(4.5f, 0.5f), kBlack));
    EXPECT_TRUE(Near(At(6.0f, 0.05f), kBlack));
}

TEST_F(EffectRenderTest, ParticlesFollowTheEffectsTimeAndNeverTouchTheGamesRandomness) {
    ParticleSystem& strike = MakeEffect("GiantStrike", {0, 0, 0});
    Render();
    EXPECT_EQ(LitPixels(), 0) << "nothing shows before the effect plays";

    strike.Play();
    Step(8);
    const int lit = LitPixels();
    EXPECT_GT(lit, 8);

    // Paused, the puffs hold still; and drawing takes nothing from the battle's generator.
    Time::SetTimeScale(0.0f);
    const auto before = Snapshot();
    // Both draws start from the same seed. Had Render taken even one number in between, the first
    // value would be a later one in the sequence and differ from the second.
    Random::InitState(42);
    Render();
    const float drawn = Random::value();
    Random::InitState(42);
    EXPECT_EQ(Random::value(), drawn);
    EXPECT_EQ(Snapshot(), before);
    // Must come before the next Step, or the puffs would stay frozen and never die.
    Time::SetTimeScale(1.0f);

    // Particles far from the effect's position would mean a broken scatter.
    int farAway = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const SDL_Color c = Pixel(x, y);
            if (c.r + c.g + c.b > 30 && (std::abs(x - 100) > 45 || std::abs(y - 50) > 40)) ++farAway;
        }
    }
    EXPECT_EQ(farAway, 0);

    // Together with the first 8 steps this makes 78/64, about 1.22 s, past the 0.5 s of emission
    // plus 0.5 s of life.
    Step(70);  // over a second: emission over and the last puffs gone
    EXPECT_FALSE(strike.isAlive());
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(EffectRenderTest, EveryEffectOfTheGameHasALookAndAnUnknownOneIsReported) {
    ScopedLogCapture log;
    for (const char* name : {"Booster", "DigSpeed", "GiantStrike", "BossStrike", "SunBeam"}) {
        EXPECT_TRUE(renderer->particleStyles().Has(name)) << name;
    }
    ParticleSystem& odd = MakeEffect("Confetti", {0, 0, 0});
    odd.SetLoop(true);
    odd.Play();
    Step(10);
    EXPECT_GT(LitPixels(), 0) << "drawn in the plain look";
    int reports = 0;
    // Adds the bool as 0 or 1. Ten frames were drawn, so a report per frame would give more than
    // one.
    for (const auto& line : log.sink().texts("error")) reports += line.find("Confetti") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(EffectRenderTest, TheAnimatorsFramesAreWhatIsDrawn) {
    WriteSolid("Frames/red", 10, 10, kRed);
    WriteSolid("Frames/blue", 10, 10, kBlue);
    auto controller = std::make_shared<AnimatorController>("Animators/Blink");
    controller->AddState("Blink", {{"Frames/red", "Frames/blue"}, 2.0f, true});
    // The sprite starts out red by itself, so it is the later blue that proves the animator
    // changes the picture.
    SpriteRenderer& sprite = MakeSprite("Frames/red", {0, 0, 0});
    sprite.gameObject().AddComponent<Animator>()->SetRuntimeController(controller);
    Render();
    EXPECT_TRUE(Near(At(0.05f, 0.05f), kRed));
    Step(32);  // half a second: the second frame
    EXPECT_TRUE(Near(At(0.05f, 0.05f), kBlue));
}

}  // namespace
