/*
 * Follows a statue's laser as it sweeps between two angles and is shortened by units in its way.
 * Firing goes through the statue's weapon, which makes the caster produce a ray; the tests then
 * step the world and read that ray. The first test follows the angle through a full sweep and
 * back. The second works out where the beam meets a box, then compares length, sprites, collider
 * and damage.
 */
#include <cmath>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/combat/Ray.h"
#include "engine/combat/RayWeapon.h"
#include "engine/combat/StraightCaster.h"
#include "engine/combat/WeaponTestSupport.h"
#include "engine/world/PoolableProvider.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace engine::weapontest {
namespace {

// The beam starts 3.7 above the statue's feet and the laser template reaches 8 units.
constexpr platform::Vector3 kShootPosition{-0.2f, 3.7f, -10.0f};
constexpr float kMaxLength = 8.0f;

class RayTest : public WeaponTest {
protected:
    RayTest() {
        // Registered once armed, as a statue joins the battle with its Shootable.
        EXPECT_TRUE(world.AddEntity(statue));
        shootable.SetShootPosition([] { return kShootPosition; });
        // The pointer is kept before ownership passes to the weapon, since the tests reach the
        // current ray through the caster.
        auto straight = std::make_unique<StraightCaster>(std::make_unique<PoolableProvider>("Prefabs/Entities/LaserRay"));
        caster = straight.get();
        shootable.SetWeapon(std::make_unique<RayWeapon>(WeaponType::Ray, std::move(straight), shootable));
    }

    Ray& Fire() {
        // Shooting must begin first, as it is what makes the caster's current ray; the cast below
        // is dereferenced unchecked.
        shootable.Weapon()->BeginShoot(nullptr);
        return *dynamic_cast<Ray*>(caster->CurrentRay());
    }

    // A unit whose box spans x0..x1 and y0..y1.
    Sword& Blocker(FactionType faction, float x0, float x1, float y0, float y1) {
        // The unit stands at the middle of the box's lower edge. Its health is far above the
        // damage range, so it survives the hits and can be examined afterwards.
        return Trooper("Blocker", faction, {(x0 + x1) * 0.5f, y0, 0.0f}, 100000.0f, {x1 - x0, y1 - y0});
    }

    Statue& statue = Make<Statue>("Statue", FactionType::Ally);
    Shootable& shootable = Arm(statue, 1.0f, {60.0f, 90.0f});
    StraightCaster* caster = nullptr;
};

TEST_F(RayTest, SweepsFrom150To250In125StepsAndBack) {
    Ray& ray = Fire();
    EXPECT_EQ(ray.Angle(), 150.0f);
    EXPECT_EQ(ray.Length(), kMaxLength);

    Step();
    EXPECT_NEAR(ray.transform().localEulerAngles().z, 150.8f, 1e-4f);
    // 124 steps of 0.8 degrees in all: 150 + 99.2 = 249.2, one step short of the turn.
    Step(123);
    EXPECT_NEAR(ray.Angle(), 249.2f, 1e-3f);
    EXPECT_EQ(ray.Sign(), 1.0f);

    Step();
    // The sum of rounded steps lands slightly above 250. The transform gets that value, while the
    // stored angle is clamped and the direction reversed.
    EXPECT_GT(ray.transform().localEulerAngles().z, 250.0f) << "the turning step shows the angle before the clamp";
    EXPECT_EQ(ray.Angle(), 250.0f);
    EXPECT_EQ(ray.Sign(), -1.0f);
    Step();
    EXPECT_NEAR(ray.transform().localEulerAngles().z, 249.2f, 1e-4f);

    const int back = FramesUntil([&] { return ray.Sign() > 0.0f; }, 200);
    // The step just before this already went down to 249.2, so 124 of the 125 remain.
    EXPECT_EQ(back, 124) << "and 125 steps back down to 150";
    EXPECT_EQ(ray.Angle(), 150.0f);
}

struct CutCase {
    const char* name;
    std::optional<FactionType> blocker;
    float length;
};

TEST_F(RayTest, IsCutJustPastTheFirstEnemyInItsWay) {
    // After 25 steps the beam points at 170 degrees, down and a little back. A wide box whose
    // top lies 3 units along it, measured on the beam.
    float angle = 150.0f;
    // Added step by step, as the beam does it, so that the same rounding gathers here; a plain 170
    // could differ slightly.
    for (int i = 0; i < 25; ++i) angle += 0.8f;
    const float down = -std::cos(angle * platform::Mathf::Deg2Rad);
    // At 170 degrees one unit of beam drops about 0.985, so 3 units drop about 2.95 and the top
    // lies near 0.75.
    const float top = kShootPosition.y - 3.0f * down;

    // The enemy is met at 3 units and the beam goes 0.2 further, which gives 3.2. An ally leaves
    // the full length.
    const CutCase cases[] = {
        {"an enemy 3 units along the beam", FactionType::Enemy, 3.2f},
        {"an ally in the way", FactionType::Ally, kMaxLength},
        {"nothing in the way", std::nullopt, kMaxLength},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sword* blocker = c.blocker ? &Blocker(*c.blocker, -4.0f, 2.0f, top - 4.0f, top) : nullptr;
        Ray& ray = Fire();
        Step(25);
        ASSERT_NEAR(ray.Angle(), 170.0f, 1e-3f);
        EXPECT_NEAR(ray.Length(), c.length, 1e-3f);

        const float length = ray.Length();
        EXPECT_EQ(ray.Head()->transform().localPosition(), platform::Vector3(0.0f, length, -0.1f));
        EXPECT_EQ(ray.Body()->transform().localPosition(), platform::Vector3(0.05f, length * 0.5f, -0.2f));
        // The sprite's length runs along its x, while the collider below has its length along y.
        EXPECT_EQ(ray.Body()->GetComponent<platform::SpriteRenderer>()->size(), platform::Vector2(length, 0.3f));
        EXPECT_EQ(ray.Head()->GetComponent<platform::SpriteRenderer>()->color().a, 1.0f) << "the tip is lit";
        const auto& box = *ray.gameObject().GetComponent<platform::BoxCollider2D>();
        EXPECT_EQ(box.size(), platform::Vector2(0.3f, length)) << "the collider covers the visible beam";
        EXPECT_EQ(box.offset(), platform::Vector2(0.0f, length * 0.5f));

        if (blocker && c.blocker == FactionType::Enemy) {
            EXPECT_EQ(blocker->falls, 1) << "hit once on entering, not again at every change of length";
            EXPECT_LT(Get<Health>(*blocker).Value(), 100000.0f);
        }
        if (blocker && c.blocker == FactionType::Ally) {
            EXPECT_EQ(blocker->falls, 0);
            EXPECT_EQ(Get<Health>(*blocker).Value(), 100000.0f);
        }

        // The ray and the blocker must both leave before the next case, or the next beam would
        // meet the old box. The closing step carries out their removal.
        shootable.Weapon()->EndShoot();
        if (blocker) blocker->KillMe();
        Step();
    }
}

}  // namespace
}  // namespace engine::weapontest
