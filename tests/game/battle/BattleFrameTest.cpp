/*
 * Draws battle frames into an offscreen renderer and judges them by their pixels. Each test starts
 * level 1, places or hides objects, points the camera, steps the stage, and then reads the pixels
 * inside a box given in field units. Colours are compared with the camera's clear colour, with
 * each other or with an earlier frame, so no stored reference pictures are needed. Pixels have to
 * be read after a step, because a change to the scene shows only in a newly drawn frame.
 */
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/combat/Health.h"
#include "engine/entities/Statue.h"
#include "engine/world/Entity.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"
#include "game/battle/BattleStage.h"
#include "game/battle/LevelView.h"
#include "game/battle/StageTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlRenderer.h"

namespace {

using engine::EntityType;
using engine::FactionType;

// A world rect in field units: [left, right] × [bottom, top].
struct Box {
    float left, right, bottom, top;
};

// Frames of a shipping level drawn offscreen with the game's own pictures, as a window shows them.
class BattleFrameTest : public stagetest::StageTest {
protected:
    // The pixel counts the tests demand, such as 300 for a unit or 100 for a health bar, depend on
    // this size; a smaller frame would need lower limits.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        // The base class goes first, because the engine it prepares receives the renderer below.
        StageTest::SetUp();
        renderer = platform::SdlRenderer::CreateOffscreen(kWidth, kHeight);
        engine->SetRenderBackend(renderer.get());
    }
    void TearDown() override {
        // The stage and session go while the engine is still there, and the engine lets go of its
        // raw renderer pointer before the renderer is destroyed.
        stage.reset();
        session.reset();
        engine->SetRenderBackend(nullptr);
        renderer.reset();
        StageTest::TearDown();
    }

    // Every output pixel inside a world box, left to right, top to bottom.
    std::vector<SDL_Color> PixelsIn(const Box& box) const {
        const platform::Camera& camera = stage->MainCamera();
        const platform::Vector3 low = camera.WorldToScreenPoint({box.left, box.bottom, 0});
        const platform::Vector3 high = camera.WorldToScreenPoint({box.right, box.top, 0});
        std::vector<SDL_Color> pixels;
        // Screen points count y upwards but pixel rows count downwards, hence the flip: corners at
        // y = 300 and y = 500 give rows 220 to 419. Parts of the box outside the frame are
        // skipped, so the result can be smaller than the box or empty.
        for (int y = kHeight - static_cast<int>(high.y); y < kHeight - static_cast<int>(low.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels.push_back(renderer->PixelAt(x, y));
            }
        }
        return pixels;
    }
    static int Distance(SDL_Color a, SDL_Color b) {
        // The sum of the three channel differences, from 0 for equal colours to 765 for black
        // against white; alpha is ignored.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    SDL_Color Background() const {
        const platform::Color c = stage->MainCamera().backgroundColor();
        // Rounds to the nearest byte, so 0.5 becomes 128. The check for uncovered pixels needs
        // this to equal the drawn clear colour exactly.
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
        return {byte(c.r), byte(c.g), byte(c.b), 255};
    }
    // Shows the units against the camera's plain colour.
    void HideBackground() const {
        for (std::size_t k = 0; k < 4; ++k) stage->BackgroundLayer(k).SetActive(false);
    }
    engine::Entity& Place(EntityType kind, FactionType side, float x) const {
        engine::Entity* unit = session->View().CreateNewEntity(kind, side, platform::Vector3{x, 0.0f, 0.0f});
        EXPECT_NE(unit, nullptr);
        return *unit;
    }

    std::unique_ptr<platform::SdlRenderer> renderer;
};

TEST_F(BattleFrameTest, TheStatueIsDrawnWhereItStandsOverBackgroundsThatFillTheView) {
    Start(1);
    const float statueX = session->View().AllyStatue->transform().position().x;
    stage->LookAt(statueX);
    Step();
    const Box statue{statueX - 0.6f, statueX + 0.6f, 0.5f, 4.5f};
    const std::vector<SDL_Color> shown = PixelsIn(statue);
    // Makes sure the box really lies in view, as the share of changed pixels below would mean
    // little over a handful of them.
    ASSERT_GT(shown.size(), 1000u);

    // No part of the view is left to the camera's clear colour, and no picture is missing.
    const SDL_Color clear = Background();
    int uncovered = 0, placeholders = 0;
    // Every fourth pixel in both directions is enough to find a gap and keeps the reads down to
    // 320 × 180.
    for (int y = 0; y < kHeight; y += 4) {
        for (int x = 0; x < kWidth; x += 4) {
            const SDL_Color c = renderer->PixelAt(x, y);
            if (Distance(c, clear) == 0) ++uncovered;
            if (c.r == 255 && c.g == 0 && c.b == 255) ++placeholders;
        }
    }
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(placeholders, 0);

    // With the body hidden and the camera unmoved, the pixels that change between the two frames
    // are those the statue had covered.
    session->View().AllyStatue->transform().Find("Body")->gameObject().SetActive(false);
    Step();
    const std::vector<SDL_Color> hidden = PixelsIn(statue);
    ASSERT_EQ(hidden.size(), shown.size());
    std::size_t changed = 0;
    // The two lists have the same length and order, so equal indexes mean the same pixel. A
    // difference above 40 counts as changed, which leaves out faint shifts.
    for (std::size_t i = 0; i < shown.size(); ++i) changed += Distance(shown[i], hidden[i]) > 40 ? 1 : 0;
    EXPECT_GT(changed, shown.size() * 6 / 10) << changed << " of " << shown.size() << " pixels";
}

TEST_F(BattleFrameTest, AnAllyAndAnEnemyStandingApartAreDrawnInTheirOwnColours) {
    Start(1);
    HideBackground();
    Place(EntityType::Sword, FactionType::Ally, 16.0f);
    Place(EntityType::SwordEnemy, FactionType::Enemy, 22.0f);
    stage->LookAt(19.0f);
    Step();

    const SDL_Color clear = Background();
    auto meanColour = [&](float x) {
        long sums[3] = {0, 0, 0};
        int count = 0;
        for (const SDL_Color c : PixelsIn({x - 0.45f, x + 0.45f, 0.0f, 1.3f})) {
            // Pixels close to the clear colour are background around the unit; counting them would
            // pull both averages towards the same colour.
            if (Distance(c, clear) < 30) continue;
            sums[0] += c.r;
            sums[1] += c.g;
            sums[2] += c.b;
            ++count;
        }
        EXPECT_GT(count, 300) << "the unit at x = " << x << " is hardly drawn";
        // A failed expectation does not stop the lambda, so a unit that was not drawn must not
        // lead to a division by zero.
        const int n = std::max(count, 1);
        return SDL_Color{static_cast<Uint8>(sums[0] / n), static_cast<Uint8>(sums[1] / n), static_cast<Uint8>(sums[2] / n), 255};
    };
    const SDL_Color ally = meanColour(16.0f);
    const SDL_Color enemy = meanColour(22.0f);
    EXPECT_GT(Distance(ally, enemy), 90) << "ally " << int(ally.r) << "," << int(ally.g) << "," << int(ally.b) << " enemy "
                                         << int(enemy.r) << "," << int(enemy.g) << "," << int(enemy.b);
    // Nothing stands between them.
    int between = 0;
    for (const SDL_Color c : PixelsIn({18.0f, 20.0f, 0.0f, 1.3f})) between += Distance(c, clear) < 30 ? 0 : 1;
    EXPECT_EQ(between, 0);
}

TEST_F(BattleFrameTest, AHealthBarAppearsAboveAUnitOnceItIsHit) {
    Start(1);
    HideBackground();
    engine::Entity& unit = Place(EntityType::Sword, FactionType::Ally, 16.0f);
    stage->LookAt(16.0f);
    const Box bar{15.5f, 16.5f, 1.35f, 1.65f};
    auto greens = [&] {
        int count = 0;
        // Counts only clearly green pixels: (60, 200, 60) passes, while the yellowish (200, 220,
        // 80) fails because green leads red by just 20.
        for (const SDL_Color c : PixelsIn(bar)) count += c.g > 150 && c.g > c.r + 60 && c.g > c.b + 60 ? 1 : 0;
        return count;
    };
    Step();
    EXPECT_EQ(greens(), 0);

    auto* health = unit.GetComponent<engine::Health>();
    ASSERT_NE(health, nullptr);
    // A hit for 30 % of full health wounds the unit without killing it and leaves most of the bar
    // to show.
    health->TakeDamage(health->GetMaxHealth() * 0.3f);
    Step();
    EXPECT_GT(greens(), 100);
}

}  // namespace
