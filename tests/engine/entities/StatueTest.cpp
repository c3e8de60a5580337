/*
 * Puts a statue in a stepped world and watches what hits, healing, its gold timer and its laser
 * booster do to it. The fixture builds the statue with gold and weapon parts; the tests then drive
 * it through its damage receiver, its gold spawner or the ally commands, and run frames for timed
 * effects. Frames count as time at 60 to the second, so 20 s is 1200 of them. The last test also
 * attaches an offscreen renderer and judges the payout text by its pixels.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/MiningTestSupport.h"
#include "engine/combat/GoldSpawner.h"
#include "engine/combat/Ray.h"
#include "engine/combat/RayWeapon.h"
#include "engine/combat/Shootable.h"
#include "engine/components/GoldSpawnable.h"
#include "engine/entities/Statue.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlRenderer.h"
#include "platform/resources/Prefab.h"
#include "platform/ui/Screen.h"

namespace engine::fieldtest {
namespace {

class StatueTest : public FieldTest {
protected:
    StatueTest() { UseTemplates(); }

    Statue& SpawnStatue(FactionType side, platform::Vector3 position = {}) {
        // The callback adds the parts while the statue is being made and the gold text is set
        // next, so all is in place before AddEntity.
        Statue& statue = MakeStatue(side, position, [](platform::GameObject& object) {
            object.AddComponent<GoldSpawnable>();
            object.AddComponent<Shootable>()->SetAmount({30.0f, 30.0f});
        });
        statue.SetAddGoldText(platform::Prefab::Parse(R"({"name": "AddGoldText"})", "test gold text"));
        EXPECT_TRUE(world.AddEntity(statue));
        return statue;
    }

    Entity& SpawnAttacker(FactionType side, platform::Vector3 position) {
        platform::GameObject& object = MakeUnitObject("Attacker", side, position, ReceiverType::Soldier);
        auto* soldier = object.AddComponent<combattest::Sword>();
        soldier->SetType(EntityType::SwordEnemy);
        EXPECT_TRUE(world.AddEntity(*soldier));
        return *soldier;
    }

    // Needs a statue whose weapon is a RayWeapon, as the cast result is dereferenced at once.
    static RayWeapon& LaserOf(Statue& statue) { return *dynamic_cast<RayWeapon*>(statue.GetShootable()->Weapon()); }
    static Ray* RayOf(Statue& statue) { return statue.gameObject().GetComponentInChildren<Ray>(); }
};

TEST_F(StatueTest, CracksPerTenthHealsAndFallsOnceWithItsLaserOff) {
    Statue& statue = SpawnStatue(FactionType::Ally);
    Entity& attacker = SpawnAttacker(FactionType::Enemy, {3.0f, 0.0f, 0.0f});
    DamageReceiver& receiver = Get<DamageReceiver>(statue);
    // From 1000, the first hit goes to 750 and passes both 900 and 800; the second ends at 710,
    // just short of 700, and so adds no crack.
    receiver.TakeDamage(&attacker, 250.0f);
    receiver.TakeDamage(&attacker, 40.0f);
    EXPECT_FLOAT_EQ(statue.GetHealth()->Value(), 710.0f);
    EXPECT_EQ(SoundsOf(game::Audio::Broken), 1) << "two tenths lost at once crack once";
    receiver.GiveHealth(&attacker, 100.0f);
    EXPECT_FLOAT_EQ(statue.GetHealth()->Value(), 810.0f);

    AllyCommands().EnableBooster(EntityType::Statue, IDBooster::LaserAttack, 1);
    Frame();
    // The laser has to be seen firing here, or finding it off after the fall would prove nothing.
    ASSERT_TRUE(LaserOf(statue).IsShooting());
    ASSERT_NE(RayOf(statue), nullptr);

    receiver.TakeDamage(&attacker, 900.0f);
    receiver.TakeDamage(&attacker, 10.0f);
    EXPECT_FALSE(statue.IsAlive());
    EXPECT_FALSE(LaserOf(statue).IsShooting()) << "a fallen statue fires no laser";
    EXPECT_EQ(SoundsOf(game::Audio::StatueFall), 2) << "each further hit on a fallen statue sounds its fall";
}

TEST_F(StatueTest, PaysTheAllyOnItsTimerOnceTheGoldUpgradeBeganIt) {
    Statue& statue = SpawnStatue(FactionType::Enemy);
    GoldSpawnable& spawnable = *statue.Spawnable();
    spawnable.SetSkillAmount(5);
    EXPECT_EQ(spawnable.GetGoldsSpawn(), 100) << "20 whole seconds times 5";
    // 25 s, longer than the 20 s of the timer, so the timer is already ready when spawning begins
    // and the first payout needs a single frame.
    for (int i = 0; i < 25 * 60; ++i) Frame();
    EXPECT_TRUE(incomes.empty()) << "no upgrade, no gold";

    ASSERT_TRUE(spawnable.Spawner()->BeginSpawn());
    Frame();
    ASSERT_EQ(incomes, (std::vector<Income>{{FactionType::Ally, 100}})) << "the ready timer pays at once, to the player";
    platform::Transform* text = statue.transform().Find("AddGoldText");
    ASSERT_NE(text, nullptr);
    // Tells whether the text still exists without touching the raw pointer, which must not be used
    // once the text is gone at 2 s, or 120 frames. The looks at 110 and 125 frames lie on either
    // side of that.
    const platform::Ref<platform::Transform> shown(text);
    EXPECT_EQ(text->localPosition(), Statue::GoldSpawnPosition);
    for (int i = 0; i < 110; ++i) Frame();
    ASSERT_TRUE(shown);
    EXPECT_GT(text->localPosition().y, Statue::GoldSpawnPosition.y + 0.5f) << "it rises";
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_FALSE(shown) << "the text rises for 2 s and is gone";

    // Carries on from the 110 and 15 frames already run, so the count is measured from the first
    // payout and should end near 1200.
    int steps = 125;  // since the first payout
    while (incomes.size() < 2) {
        ASSERT_LT(++steps, 21 * 60) << "no second payout";
        Frame();
    }
    EXPECT_NEAR(steps, 20 * 60, 2) << "payouts come every 20 s";
}

// The laser as the booster fires it, in a world with real ray casts.
TEST_F(StatueTest, TheLaserSweepsItsArcAndIsCutByAnEnemyInItsWay) {
    Statue& statue = SpawnStatue(FactionType::Ally);
    AllyCommands().EnableBooster(EntityType::Statue, IDBooster::LaserAttack, 1);
    Frame();
    Ray* ray = RayOf(statue);
    ASSERT_NE(ray, nullptr);
    EXPECT_EQ(ray->transform().localPosition(), Statue::LaserShootPosition);

    // The start angle is entry 0, so an index equals the frames run. 100 degrees in 125 steps is
    // 0.8 a step, and 130 frames leave five to see the beam turn back.
    std::vector<float> angles{ray->Angle()};
    for (int i = 0; i < 130; ++i) {
        Frame();
        angles.push_back(ray->Angle());
    }
    const auto top = std::max_element(angles.begin(), angles.end());
    EXPECT_FLOAT_EQ(*top, Ray::kMaxAngle);
    EXPECT_NEAR(static_cast<float>(top - angles.begin()), 125.0f, 1.0f) << "150 to 250 degrees in 125 steps";
    EXPECT_LT(angles.back(), *top) << "and back again";
    EXPECT_FLOAT_EQ(ray->Length(), ray->MaxLength()) << "nothing in the way";

    // Down to the right of the statue, where the beam passes near the end of its sweep.
    SpawnAttacker(FactionType::Enemy, {5.5f, 1.7f, 0.0f});
    float shortest = ray->MaxLength();
    // Two sweeps of 125 steps take the beam there and back, so it passes the enemy wherever it
    // starts from. The shortest length is kept because the cut lasts only part of the way.
    for (int i = 0; i < 250; ++i) {
        Frame();
        shortest = std::min(shortest, ray->Length());
    }
    EXPECT_LT(shortest, ray->MaxLength() - 1.0f) << "the enemy cuts the beam";

    AllyCommands().DisableBooster(EntityType::Statue, IDBooster::LaserAttack);
    Frame();
    EXPECT_FALSE(LaserOf(statue).IsShooting());
    EXPECT_FALSE(ray->IsAlive());
}

// A 200 x 100 offscreen frame drawn at the end of every engine frame while it lives.
struct OffscreenEye {
    explicit OffscreenEye(platform::Engine& e) : engine(e), renderer(platform::SdlRenderer::CreateOffscreen(200, 100)) {
        engine.SetRenderBackend(renderer.get());
    }
    // The engine was given a bare pointer to the renderer, so it is detached here, before the
    // member is freed after this body. The screen settings outlive the object and are put back for
    // later tests.
    ~OffscreenEye() {
        engine.SetRenderBackend(nullptr);
        platform::Screen::ResetToDefaults();
    }
    OffscreenEye(const OffscreenEye&) = delete;
    OffscreenEye& operator=(const OffscreenEye&) = delete;

    platform::Engine& engine;
    std::unique_ptr<platform::SdlRenderer> renderer;
};

// The payout's text as the offscreen renderer draws it, on a camera looking at the statue's top.
TEST_F(StatueTest, ThePayoutTextIsDrawnRisingAndFadesOutBeforeItGoes) {
    platform::GameObject* lens = platform::GameObject::Create("Main Camera");
    lens->transform().SetPosition({0.0f, 5.0f, -10.0f});
    auto* camera = lens->AddComponent<platform::Camera>();
    camera->SetOrthographicSize(2.5f);  // 20 pixels a unit, y from 2.5 (bottom row) to 7.5
    camera->SetBackgroundColor(platform::Color::black());

    Statue& statue = SpawnStatue(FactionType::Ally);
    statue.SetAddGoldText(platform::Prefab::Parse(R"({"name": "AddGoldText", "components": [{"type": "TextMesh",
        "text": "+100", "fontSize": 32, "characterSize": 0.3, "color": [1, 0.85, 0.2, 1], "anchor": "LowerCenter"}]})",
                                                  "test gold text"));
    // Rows of the frame (from the top) that the text lights, and how bright its brightest pixel is.
    struct Shown {
        int pixels = 0;
        double row = 0.0;
        int brightest = 0;
    };
    auto look = [](const platform::SdlRenderer& frame) {
        Shown shown;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                const int red = frame.PixelAt(x, y).r;
                // Red stands for brightness, as the text is full red on black. The maximum is
                // taken before the cut at 40, so faint text still counts here though it adds no
                // pixels or rows.
                shown.brightest = std::max(shown.brightest, red);
                if (red < 40) continue;
                ++shown.pixels;
                shown.row += y;
            }
        }
        if (shown.pixels > 0) shown.row /= shown.pixels;
        return shown;
    };

    // The spawner's timer is ready once its 20 s have passed since the statue joined.
    for (int i = 0; i < 21 * 60; ++i) Frame();
    const OffscreenEye eye(engine);
    statue.Spawnable()->SetSkillAmount(5);
    ASSERT_TRUE(statue.Spawnable()->Spawner()->BeginSpawn());
    Frame();
    ASSERT_EQ(incomes.size(), 1u);
    Frame();  // the text appeared in the battle step, after the frame was drawn
    const Shown first = look(*eye.renderer);
    ASSERT_GT(first.pixels, 30) << "the text is drawn";
    EXPECT_GT(first.brightest, 230);
    // y 5 is at row 50, and the spawn point at 4 is 20 rows lower, at 70. The text stands on that
    // point, so its mean row is expected at 62, give or take 8.
    EXPECT_NEAR(first.row, 50 + 20 * (5.0f - 4.0f) - 8, 8) << "just above the spawn point, 4 units up";

    // This look comes 51 frames after the payout, within the first 60 of the text's 120; the next
    // comes at 106 and the last at 126, when it is gone.
    for (int i = 0; i < 50; ++i) Frame();
    const Shown rising = look(*eye.renderer);
    EXPECT_LT(rising.row, first.row - 8) << "it has risen";
    EXPECT_GT(rising.brightest, 230) << "not faded in the first half";

    for (int i = 0; i < 55; ++i) Frame();
    const Shown fading = look(*eye.renderer);
    EXPECT_LT(fading.row, rising.row);
    EXPECT_LT(fading.brightest, first.brightest / 2) << "mostly faded near the end";
    EXPECT_GT(fading.brightest, 0) << "but still there";

    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(look(*eye.renderer).brightest, 0) << "gone";
}

}  // namespace
}  // namespace engine::fieldtest
