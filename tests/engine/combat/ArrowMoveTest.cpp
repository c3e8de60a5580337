/*
 * Checks an arrow's flight, landing and delayed removal, above all when the pool hands the same
 * arrow out again. Fly launches the body and takes a callback, which runs about 120 steps after
 * landing. A killed arrow returns to the pool, and its next flight must inherit neither the
 * stopped gravity nor the pending removal of the last one.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/ArrowMove.h"
#include "engine/combat/WeaponTestSupport.h"
#include "engine/world/PoolableProvider.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine::weapontest {
namespace {

class ArrowMoveTest : public WeaponTest {
protected:
    // A registered arrow from the pool at `start`.
    Entity& Arrow(platform::Vector3 start) {
        Entity* arrow = arrows.CreateInstance(world, FactionType::Ally, nullptr);
        arrow->transform().SetLocalPosition(start);
        EXPECT_TRUE(world.AddEntity(*arrow));
        return *arrow;
    }

    static ArrowMove& Flight(Entity& arrow) { return *arrow.gameObject().GetComponent<ArrowMove>(); }

    struct Flown {
        platform::Vector2 launch;
        float peak = 0.0f;
        platform::Vector3 landing;
        int steps = 0;
    };

    // A flight from (0, 1) to (6, 1), stepped until it lands.
    Flown Fly(Entity& arrow) {
        arrow.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        // The callback kills the arrow, which is what sends it back to the pool once its time on
        // the ground is over.
        Flight(arrow).Fly({6.0f, 1.0f, 0.0f}, [&arrow] { arrow.KillMe(); }, 1.0f);
        Flown flown;
        flown.launch = arrow.gameObject().GetComponent<platform::Rigidbody2D>()->velocity();
        // The condition doubles as a sampler: each check first records the height, so the peak
        // includes the landing check. 200 limits the wait for an arrow that does not land.
        flown.steps = FramesUntil(
            [&] {
                flown.peak = std::max(flown.peak, arrow.transform().localPosition().y);
                return Flight(arrow).IsLanded();
            },
            200);
        flown.landing = arrow.transform().localPosition();
        return flown;
    }

    PoolableProvider arrows{"Prefabs/Entities/Arrow"};
};

TEST_F(ArrowMoveTest, ACopyThatLandedBeforeFliesTheSameArcAsAFreshOne) {
    Entity& first = Arrow({});
    const Flown fresh = Fly(first);
    ASSERT_GT(fresh.steps, 0);
    EXPECT_EQ(first.gameObject().GetComponent<platform::Rigidbody2D>()->gravityScale(), 0.0f) << "landed: no more falling";
    // Outlasts the 120 steps on the ground, so the arrow has been removed and is free for reuse.
    Step(125);
    ASSERT_FALSE(Registered(first));

    Entity& again = Arrow({});
    ASSERT_EQ(&again, &first) << "the pool hands the landed copy out again";
    EXPECT_EQ(again.gameObject().GetComponent<platform::Rigidbody2D>()->gravityScale(), 1.0f);
    const Flown reused = Fly(again);
    EXPECT_EQ(reused.launch, fresh.launch);
    // The physics steps fall at other moments of the battle steps, so samples differ slightly.
    EXPECT_NEAR(reused.peak, fresh.peak, 0.02f);
    EXPECT_NEAR(reused.landing.x, fresh.landing.x, 0.1f);
    EXPECT_NEAR(reused.landing.y, fresh.landing.y, 0.1f);
    EXPECT_NEAR(reused.steps, fresh.steps, 1);
    EXPECT_GT(fresh.peak, 1.15f) << "it flew an arc";
}

TEST_F(ArrowMoveTest, AnAimAtItsOwnPlaceLandsAtOnce) {
    Entity& arrow = Arrow({2.0f, 1.0f, 0.0f});
    int removed = 0;
    Flight(arrow).Fly({2.0f, 1.0f, 0.0f}, [&] { ++removed; }, 1.0f);
    EXPECT_TRUE(Flight(arrow).IsLanded());
    EXPECT_EQ(arrow.gameObject().GetComponent<platform::Rigidbody2D>()->velocity(), platform::Vector2(0.0f, 0.0f));
    // 119 steps fall just short of the delay and two more pass it, which pins the removal to about
    // step 120.
    Step(119);
    EXPECT_EQ(removed, 0);
    Step(2);
    EXPECT_EQ(removed, 1);
}

TEST_F(ArrowMoveTest, TheRemovalOfAnEarlierFlightLeavesANewFlightAlone) {
    Entity& arrow = Arrow({0.0f, 1.0f, 0.0f});
    int removed = 0;
    Flight(arrow).Fly({0.0f, 1.0f, 0.0f}, [&] { ++removed; }, 1.0f);
    // Half the delay passes, leaving the first removal pending when the arrow is killed.
    Step(60);
    // Hit something while on the ground, went back to the pool and was shot again.
    arrow.KillMe();
    Step();
    Entity& again = Arrow({0.0f, 1.0f, 0.0f});
    ASSERT_EQ(&again, &arrow);
    // A target 40 away keeps the arrow in the air for the whole check.
    Flight(again).Fly({40.0f, 1.0f, 0.0f}, [&] { ++removed; }, 1.0f);
    // Now 60 + 1 + 61 = 122 steps have passed since the first landing, so a surviving old removal
    // would have fired.
    Step(61);
    EXPECT_EQ(removed, 0);
    EXPECT_FALSE(Flight(again).IsLanded());
}

}  // namespace
}  // namespace engine::weapontest
