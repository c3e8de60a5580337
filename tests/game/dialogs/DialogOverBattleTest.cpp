/*
 * Opens a dialog over a running battle and checks that a pausing dialog freezes the battle and
 * that it is drawn above a darkened field. The freeze check flattens the scene tree into a list,
 * takes it once the fade-in is over and compares it with a second list 120 frames later, along
 * with the tween count and the clock. The drawing check renders offscreen and samples pixels
 * before and after the dialog is shown. Both tests start the battle and make the canvas first,
 * then step through the whole fade before judging the result.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/combat/Health.h"
#include "game/battle/LevelView.h"
#include "game/battle/StageTestSupport.h"
#include "game/dialogs/DialogComponents.h"
#include "game/dialogs/DialogNotEnough.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/PresentationComponents.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"

namespace {

using engine::EntityType;
using engine::FactionType;

// A battle with the dialog canvas of the level scene over it.
class DialogOverBattleTest : public stagetest::StageTest {
protected:
    // Enough 1/60 s frames for a 0.5 s fade, whatever the float sums round to.
    static constexpr int kFadeFrames = 31;

    void SetUp() override {
        StageTest::SetUp();
        platform::RegisterPresentationComponents();
        game::RegisterDialogComponents();
    }
    // Makes a new canvas object on each call, so a test calls it once and keeps the reference.
    platform::Canvas& DialogCanvas() {
        platform::GameObject* object = platform::GameObject::Create("canvasDialog");
        object->AddComponent<platform::RectTransform>();
        auto* canvas = object->AddComponent<platform::Canvas>();
        canvas->SetSortingOrder(10);
        return *canvas;
    }

    // Where everything in the scene is, whether it is there at all and what it has suffered.
    struct Placed {
        std::string name;
        bool active;
        platform::Vector3 position;
        float damage;
        // Compares floats exactly, with no tolerance: the slightest drift of one object makes two
        // scene lists differ.
        bool operator==(const Placed&) const = default;
    };
    // Walks depth first, a parent before its children, so an unchanged tree gives the same order
    // each time. An object without Health counts as undamaged.
    static void Collect(const platform::GameObject& object, std::vector<Placed>& out) {
        const auto* health = object.GetComponent<engine::Health>();
        out.push_back({object.name(), object.activeSelf(), object.transform().position(),
                       health ? health->TakenDamage() : 0.0f});
        for (const auto& child : object.children()) Collect(*child, out);
    }
    std::vector<Placed> Scene() const {
        std::vector<Placed> out;
        for (const auto& root : engine->activeScene().roots()) Collect(*root, out);
        return out;
    }
    // Counts objects whose own active flag is set and whose name contains `part` anywhere; an
    // inactive parent is not taken into account.
    static int CountActive(const std::vector<Placed>& scene, const std::string& part) {
        int n = 0;
        for (const Placed& p : scene) n += p.active && p.name.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(DialogOverBattleTest, NothingOfTheBattleMovesWhileADialogHoldsItPaused) {
    StartSession(1);
    for (const float x : {14.0f, 15.0f, 16.0f}) {
        session->View().CreateNewEntity(EntityType::Archer, FactionType::Ally, platform::Vector3{x, 0.0f, 0.0f});
        session->View().CreateNewEntity(EntityType::Wizard, FactionType::Ally, platform::Vector3{x, 0.0f, 0.0f});
        session->View().CreateNewEntity(EntityType::SwordEnemy, FactionType::Enemy, platform::Vector3{x + 8.0f, 0.0f, 0.0f});
    }
    session->OnAttackButtonClicked();
    platform::Canvas& canvas = DialogCanvas();
    // Until arrows and bolts are in the air, for the 0.5 s fade keeps them flying.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        const std::vector<Placed> now = Scene();
        if (CountActive(now, "Arrow") > 1 && CountActive(now, "Magic") > 1) break;
        Step();
    }

    game::DialogNotEnough& dialog = game::DialogNotEnough::Create();
    // As the booster shop does when it starts: its animations run in real time from then on,
    // while the battle still runs through the fade-in.
    dialog.OnWillShow([this] { engine->tweens().SetDefaultUnscaled(true); }).Show(canvas, true);
    Step(kFadeFrames);
    ASSERT_EQ(platform::Time::timeScale(), 0.0f);
    const std::vector<Placed> paused = Scene();
    ASSERT_GT(CountActive(paused, "Arrow"), 0) << "arrows in flight while paused";
    ASSERT_GT(CountActive(paused, "Magic"), 0) << "bolts in flight while paused";
    const double battleTime = engine->time().time;

    // Taken after the fade-in has ended, so the dialog's own fade cannot lower the count later. An
    // equal count after 120 frames then speaks for the battle's timers.
    const int timers = engine->tweens().activeCount();
    ASSERT_GT(timers, 0) << "battle timers pending while paused";
    Step(120);
    EXPECT_EQ(engine->tweens().activeCount(), timers) << "no battle timer runs out while paused";
    EXPECT_TRUE(Scene() == paused) << "two paused seconds changed the battle";
    EXPECT_EQ(engine->time().time, battleTime);

    dialog.Hide(true);
    Step(kFadeFrames);
    ASSERT_EQ(platform::Time::timeScale(), 1.0f);
    Step(30);
    EXPECT_FALSE(Scene() == paused) << "the battle goes on once resumed";
}

TEST_F(DialogOverBattleTest, AShownDialogIsDrawnOverTheBattle) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    auto renderer = platform::SdlRenderer::CreateOffscreen(kWidth, kHeight);
    engine->SetRenderBackend(renderer.get());
    Start(1);
    platform::Canvas& canvas = DialogCanvas();
    // A frame has to be drawn before the pixels of the bare battle can be read.
    Step();
    // The field left of the panel, and the panel's face below its text and beside its button.
    auto brightness = [&] {
        // Sums 130 rows of 85 samples, 11050 pixels; at 765 for a white one the total stays below
        // 8.5 million.
        long sum = 0;
        for (int y = 100; y < 620; y += 4) {
            for (int x = 40; x < 380; x += 4) {
                const SDL_Color c = renderer->PixelAt(x, y);
                sum += c.r + c.g + c.b;
            }
        }
        return static_cast<double>(sum);
    };
    const double field = brightness();
    const SDL_Color faceBefore = renderer->PixelAt(460, 400);

    game::DialogNotEnough::Create().SetDiscription("Not Enough\nCoins").Show(canvas, true);
    Step(kFadeFrames);
    // Writes the frame to the path in the variable when it is set; the checks are the same either
    // way.
    if (const char* shot = std::getenv("WONDERWAR_DIALOG_SHOT")) renderer->SaveFramePng(shot);
    const double dimmed = brightness();
    // With 60 % taken away 0.4 of the light is left, so ratios from 0.35 to 0.45 pass.
    EXPECT_NEAR(dimmed / field, 0.4, 0.05) << "the backdrop darkens the battle by 60 %";
    // The generated panel's parchment face, a dark warm brown.
    const SDL_Color face = renderer->PixelAt(460, 400);
    EXPECT_NEAR(face.r, 107, 8);
    EXPECT_NEAR(face.g, 96, 8);
    EXPECT_NEAR(face.b, 71, 8);
    // Without this, a battle pixel that already had the panel's colour would satisfy the three
    // checks above.
    EXPECT_GT(std::abs(face.r - faceBefore.r) + std::abs(face.g - faceBefore.g) + std::abs(face.b - faceBefore.b), 0);
    // The renderer is local and dies with this test body, while the engine belongs to the fixture,
    // so the pointer is taken back first.
    engine->SetRenderBackend(nullptr);
}

}  // namespace
