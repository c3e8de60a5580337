/*
 * Checks how Move turns orders into velocity, facing and position. An order sets the velocity at
 * once, so many tests read it right after the call. Pending heights, arrivals and depth are dealt
 * with in world.Step, and those tests put the unit where they want it and step the world instead
 * of waiting for it to walk. engine.Frame is used where positions must really change over time.
 * Speeds are drawn at random, so the checks use ranges, compare two draws or reseed the generator.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/combat/GeneratePoints.h"
#include "engine/components/UnitTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine::test {
namespace {

using MoveTest = UnitTest;
using platform::Vector2;
using platform::Vector3;

// The bounds are speed times skillSpeed times a factor that runs from the walking share to one and
// a half times that share. For speed 2 and skill 1 this gives 2 * 0.7 = 1.4 up to 1.4 * 1.5 = 2.1.
struct SpeedCase {
    const char* name;
    float speed;
    float skillSpeed;
    float lowest;
    float highest;
};

TEST_F(MoveTest, RandomSpeedSpreadsOverItsRange) {
    // The last case uses the next float above 1. An exact comparison with 1 would miss it and give
    // the range 0.7 to 1.05 instead of 0.9 to 1.35.
    const SpeedCase cases[] = {
        {"speed 1 walks at 0.9 of it", 1.0f, 1.0f, 0.9f, 1.35f},
        {"any other speed at 0.7", 2.0f, 1.0f, 1.4f, 2.1f},
        {"the upgrade multiplies", 1.0f, 2.0f, 1.8f, 2.7f},
        {"a speed that is nearly 1 counts as 1", 1.0000001f, 1.0f, 0.9f, 1.35f},
    };
    // One unit serves all cases and does not join the world, as drawing a speed needs just the two
    // values set below. Both are set in every case, so nothing carries over.
    Move& move = MoveOf(MakeUnit("Unit", FactionType::Ally));
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        move.SetSpeed(c.speed);
        move.SetSkillSpeed(c.skillSpeed);
        // Both start far outside any expected speed, so the first draw replaces them.
        float low = 1e9f;
        float high = -1e9f;
        // With evenly spread draws, the chance that 4000 of them all miss the outer 2 percent at
        // one end is negligible, so the margins below do not make the test flaky.
        for (int i = 0; i < 4000; ++i) {
            const float s = move.GetRandomSpeed();
            low = std::min(low, s);
            high = std::max(high, s);
        }
        const float tolerance = 1e-5f;
        // The draws must stay inside the range and also come close to both ends. For 0.9 to 1.35
        // the margin is 0.009, so the lowest must be under 0.909 and the highest over 1.341.
        const float margin = (c.highest - c.lowest) * 0.02f;
        EXPECT_GE(low, c.lowest - tolerance);
        EXPECT_LE(high, c.highest + tolerance);
        EXPECT_LT(low, c.lowest + margin);
        EXPECT_GT(high, c.highest - margin);
    }
}

struct LegCase {
    const char* name;
    FactionType faction;
    bool towardsEnemy;
    // The sign of x the unit should walk and face in; forward means positive x for both factions.
    float direction;
};

TEST_F(MoveTest, StraightLegsGoTowardsTheOtherSideOrHome) {
    const LegCase cases[] = {
        {"ally to the enemy", FactionType::Ally, true, 1.0f},
        {"ally home", FactionType::Ally, false, -1.0f},
        {"enemy to the enemy", FactionType::Enemy, true, -1.0f},
        {"enemy home", FactionType::Enemy, false, 1.0f},
    };
    for (const LegCase& c : cases) {
        SCOPED_TRACE(c.name);
        Entity& unit = MakeUnit(c.name, c.faction);
        ASSERT_TRUE(world.AddEntity(unit));
        Move& move = MoveOf(unit);
        move.SetSpeed(2.0f);
        if (c.towardsEnemy) {
            move.MoveToEnemy();
        } else {
            move.MoveBackHome();
        }
        const Vector2 v = Velocity(unit);
        // Multiplying by the direction lets one range serve both ways: an enemy walking at -1.7
        // gives 1.7, which lies between 0.7 * 2 and one and a half times that.
        EXPECT_GE(v.x * c.direction, 1.4f - 1e-5f);
        EXPECT_LE(v.x * c.direction, 2.1f + 1e-5f);
        EXPECT_EQ(v.y, 0.0f);
        EXPECT_FLOAT_EQ(BodyOf(unit).localScale().x, c.direction);
        EXPECT_EQ(move.IsFaceToForward(), c.direction > 0.0f);
        EXPECT_FALSE(move.IsStanding());
    }
}

// Repeating the same order is not ignored as a duplicate; it draws again. The test relies on two
// draws in a row being different.
TEST_F(MoveTest, EveryOrderDrawsItsOwnSpeed) {
    Entity& unit = MakeUnit("Unit", FactionType::Ally);
    ASSERT_TRUE(world.AddEntity(unit));
    Move& move = MoveOf(unit);
    move.MoveToEnemy();
    const float first = Velocity(unit).x;
    move.MoveToEnemy();
    EXPECT_NE(Velocity(unit).x, first);
}

TEST_F(MoveTest, JoiningTheWorldStandsStill) {
    Entity& unit = MakeUnit("Unit", FactionType::Ally);
    // Given before the unit joins, so that the check shows AddEntity clearing a velocity the body
    // already had.
    unit.gameObject().GetComponent<platform::Rigidbody2D>()->SetVelocity({3.0f, 1.0f});
    ASSERT_TRUE(world.AddEntity(unit));
    EXPECT_TRUE(MoveOf(unit).IsStanding());
}

TEST_F(MoveTest, UnitsStopAtTheFarEdgeOfEitherBaseAreaButMayWalkBackIn) {
    platform::GameObject* left = platform::GameObject::Create("BasePoint", &view->transform());
    platform::GameObject* right = platform::GameObject::Create("EnemyBasePoint", &view->transform());
    left->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    right->transform().SetLocalPosition({30.0f, 0.0f, 0.0f});
    // The field's edges are measured from these two points, each moved outwards by kFieldMargin,
    // so they are set before any unit walks.
    world.SetLeftBasePoint(&left->transform());
    world.SetRightBasePoint(&right->transform());
    const float minX = -Move::kFieldMargin;
    const float maxX = 30.0f + Move::kFieldMargin;

    // Each unit starts half a unit inside its edge and is then sent outwards, an ally home to the
    // left and another to the enemy's side on the right.
    Entity& home = MakeUnit("Home", FactionType::Ally, {minX + 0.5f, 0.0f, 0.0f});
    Entity& away = MakeUnit("Away", FactionType::Ally, {maxX - 0.5f, 0.0f, 0.0f});
    ASSERT_TRUE(world.AddEntity(home));
    ASSERT_TRUE(world.AddEntity(away));
    MoveOf(home).MoveBackHome();
    MoveOf(away).MoveToEnemy();
    // Enough frames to cover the half unit and then keep pushing against the edge. The tolerance
    // of 0.05 below leaves room for part of a step.
    for (int i = 0; i < 120; ++i) {
        engine.Frame(kStep);
        world.Step(kStep);
    }
    EXPECT_NEAR(home.transform().localPosition().x, minX, 0.05f);
    EXPECT_NEAR(away.transform().localPosition().x, maxX, 0.05f);
    EXPECT_EQ(Velocity(home).x, 0.0f);

    // Turning back towards the field is never held.
    MoveOf(home).MoveToEnemy();
    for (int i = 0; i < 30; ++i) {
        engine.Frame(kStep);
        world.Step(kStep);
    }
    EXPECT_GT(home.transform().localPosition().x, minX + 0.2f);
}

TEST_F(MoveTest, DiagonalLegTurnsStraightAtItsHeightAtANewSpeed) {
    struct Case {
        const char* name;
        FactionType faction;
        float targetY;
        // The height the unit is put at to trigger the turn. The first case lands exactly on the
        // target height and the second 0.5 past it, so both reaching and passing count.
        float beyondY;
        float direction;
    };
    const Case cases[] = {
        {"ally climbing towards the enemy", FactionType::Ally, 2.0f, 2.0f, 1.0f},
        {"enemy going down towards the ally", FactionType::Enemy, -1.0f, -1.5f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity& unit = MakeUnit(c.name, c.faction);
        ASSERT_TRUE(world.AddEntity(unit));
        MoveOf(unit).MoveToEnemy(c.targetY);
        const Vector2 diagonal = Velocity(unit);
        EXPECT_GT(diagonal.x * c.direction, 0.0f);
        // The diagonal runs at 45 degrees: both parts of the velocity have the same size, and the
        // sign of the target height decides between up and down.
        EXPECT_EQ(std::fabs(diagonal.y), std::fabs(diagonal.x));
        EXPECT_EQ(diagonal.y > 0.0f, c.targetY > 0.0f);

        // No frame has run, so the unit is still at its starting height and the step must leave
        // the diagonal alone.
        world.Step(kStep);
        EXPECT_EQ(Velocity(unit).x, diagonal.x) << "still below the height";

        Place(unit, {0.5f, c.beyondY, 0.0f});
        world.Step(kStep);
        const Vector2 straight = Velocity(unit);
        EXPECT_EQ(straight.y, 0.0f);
        EXPECT_GT(straight.x * c.direction, 0.0f);
        // The turn is a new order with its own draw, so the straight leg does not simply keep the
        // diagonal's x.
        EXPECT_NE(straight.x, diagonal.x);

        // The pending height is gone: stepping on draws no further speed.
        world.Step(kStep);
        EXPECT_EQ(Velocity(unit).x, straight.x);
    }
}

// StopMoving clears the velocity but not the height still to be reached. A stopped unit that later
// finds itself at or past that height starts walking straight on: here 2.5 is past 2, and the step
// sets it moving again.
TEST_F(MoveTest, StoppingKeepsAPendingHeight) {
    Entity& unit = MakeUnit("Unit", FactionType::Ally);
    ASSERT_TRUE(world.AddEntity(unit));
    Move& move = MoveOf(unit);
    move.MoveToEnemy(2.0f);
    move.StopMoving();
    EXPECT_TRUE(move.IsStanding());

    Place(unit, {0.0f, 2.5f, 0.0f});
    world.Step(kStep);
    EXPECT_GT(Velocity(unit).x, 0.0f);
    EXPECT_EQ(Velocity(unit).y, 0.0f);
}

TEST_F(MoveTest, DepthFollowsHeightOnlyUnderAMoveOrder) {
    Entity& unit = MakeUnit("Unit", FactionType::Ally);
    ASSERT_TRUE(world.AddEntity(unit));
    Move& move = MoveOf(unit);
    move.MoveToEnemy();
    Place(unit, {1.0f, 2.0f, 0.0f});
    world.Step(kStep);
    // Under an order the step copies the height into the depth, so y = 2 gives z = 2.
    EXPECT_EQ(PositionOf(unit).z, 2.0f);

    move.StopMoving();
    // Stopped, the unit keeps z = 2 although its height is now 3.
    Place(unit, {1.0f, 3.0f, 2.0f});
    world.Step(kStep);
    EXPECT_EQ(PositionOf(unit).z, 2.0f);
}

TEST_F(MoveTest, DestinationDirectionCountsDepthButArrivalOnlyXAndY) {
    Entity& unit = MakeUnit("Unit", FactionType::Ally);
    ASSERT_TRUE(world.AddEntity(unit));
    Move& move = MoveOf(unit);
    int arrivals = 0;
    const Vector3 target{3.0f, 4.0f, 12.0f};

    // The same seed is set twice, so GetRandomSpeed below repeats the draw the order made. The
    // order's last argument, 2, multiplies that draw. This works as long as the order draws
    // nothing before its speed.
    platform::Random::InitState(99);
    move.MoveToDestination(target, [&] { ++arrivals; }, 2.0f);
    const Vector2 v = Velocity(unit);
    platform::Random::InitState(99);
    const float s = move.GetRandomSpeed() * 2.0f;
    // (3, 4, 12) has length 13, so only 5/13 of the speed lies in x and y.
    EXPECT_FLOAT_EQ(v.x, 3.0f / 13.0f * s);
    EXPECT_FLOAT_EQ(v.y, 4.0f / 13.0f * s);

    // Arrival is tested from just outside and just inside the limit: 0.11 away does not count,
    // 0.09 away does.
    Place(unit, {3.0f - 0.11f, 4.0f, 0.0f});
    world.Step(kStep);
    EXPECT_EQ(arrivals, 0);

    // Depth 0 against the target's 12 does not matter for arrival.
    Place(unit, {3.0f - 0.09f, 4.0f, 0.0f});
    world.Step(kStep);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Velocity(unit).x, v.x) << "the callback decides whether to stop";
    world.Step(kStep);
    EXPECT_EQ(arrivals, 1) << "one call per order";
}

// The order must be cleared before its callback runs, not after; otherwise the order given inside
// the callback would be wiped and "second" would never be reached. The second target is 0.05 away
// and so already within arrival distance, and the third step shows that nothing is called again.
TEST_F(MoveTest, DestinationCallbackMayGiveTheNextOrder) {
    Entity& unit = MakeUnit("Unit", FactionType::Ally);
    ASSERT_TRUE(world.AddEntity(unit));
    Move& move = MoveOf(unit);
    std::vector<std::string> order;
    move.MoveToDestination({0.0f, 0.0f, 0.0f}, [&] {
        order.emplace_back("first");
        move.MoveToDestination({0.0f, 0.05f, 0.0f}, [&] { order.emplace_back("second"); }, 1.0f);
    }, 1.0f);
    world.Step(kStep);
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MoveTest, DestinationAtTheSameXFacesForward) {
    Entity& unit = MakeUnit("Unit", FactionType::Enemy, {2.0f, 0.0f, 0.0f});
    ASSERT_TRUE(world.AddEntity(unit));
    Move& move = MoveOf(unit);
    // Turned backward first, so that facing forward afterwards is the order's doing.
    move.FaceToBackward();
    move.MoveToDestination({2.0f, 3.0f, 0.0f}, {}, 1.0f);
    EXPECT_TRUE(move.IsFaceToForward());
    // Any difference in x decides the facing: from 2.0 to 1.9 is enough to turn backward, while
    // equal x counts as forward.
    move.MoveToDestination({1.9f, 3.0f, 0.0f}, {}, 1.0f);
    EXPECT_FALSE(move.IsFaceToForward());
}

TEST_F(MoveTest, FacingTurnsTheBodyAndTheEffect) {
    Entity& ally = MakeUnit("Ally", FactionType::Ally, {1.0f, 0.0f, 0.0f});
    Entity& enemy = MakeUnit("Enemy", FactionType::Enemy, {1.0f, 0.0f, 0.0f});
    platform::GameObject* effect = platform::GameObject::Create("Effect", &ally.gameObject().transform());
    // The body turns by mirroring its x scale, the effect by rotating 180 degrees about y. Only
    // the ally gets an effect, so the enemy below also covers turning without one.
    MoveOf(ally).SetEffect(platform::Ref<platform::Transform>(&effect->transform()));
    ASSERT_TRUE(world.AddEntity(ally));
    ASSERT_TRUE(world.AddEntity(enemy));

    Move& move = MoveOf(ally);
    move.FaceToHome();
    EXPECT_EQ(BodyOf(ally).localScale(), Vector3(-1.0f, 1.0f, 1.0f));
    EXPECT_EQ(effect->transform().localEulerAngles(), Vector3(0.0f, 180.0f, 0.0f));
    move.FaceToEnemy();
    EXPECT_EQ(BodyOf(ally).localScale(), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(effect->transform().localEulerAngles(), Vector3(0.0f, 0.0f, 0.0f));
    // Only x matters when facing a point: 0.5 lies behind the unit at 1.0, and an equal x gives
    // forward, whatever the height.
    move.FaceToPoint({0.5f, 9.0f, 0.0f});
    EXPECT_FALSE(move.IsFaceToForward());
    move.FaceToPoint({1.0f, -9.0f, 0.0f});
    EXPECT_TRUE(move.IsFaceToForward());

    MoveOf(enemy).FaceToEnemy();
    EXPECT_FALSE(MoveOf(enemy).IsFaceToForward());
    MoveOf(enemy).FaceToHome();
    EXPECT_TRUE(MoveOf(enemy).IsFaceToForward());
}

// The lunge uses a fixed speed instead of a random draw, which is why the velocities can be
// compared exactly.
TEST_F(MoveTest, LungeGoesOneUnitPerSecondTheWayItFaces) {
    Entity& unit = MakeUnit("Unit", FactionType::Ally);
    ASSERT_TRUE(world.AddEntity(unit));
    Move& move = MoveOf(unit);
    move.FaceToBackward();
    move.JumpToSlash();
    EXPECT_EQ(Velocity(unit), Vector2(-1.0f, 0.0f));
    move.FaceToForward();
    move.JumpToSlash();
    EXPECT_EQ(Velocity(unit), Vector2(1.0f, 0.0f));
}

TEST_F(MoveTest, ArcFollowsTheCurveThenCallsBackTwoSecondsLater) {
    Entity& unit = MakeUnit("Unit", FactionType::Ally);
    ASSERT_TRUE(world.AddEntity(unit));
    Move& move = MoveOf(unit);
    // The unit is walking when the arc begins, so the standing check below shows that the arc has
    // cancelled the walk.
    move.MoveToEnemy();
    const Vector3 target{4.8f, 0.0f, 0.0f};
    int calls = 0;
    // 4.8 units at speed 1 take 4.8 / 24 = 0.2 s.
    move.MoveBezierToDestination(target, [&] { ++calls; }, 1.0f);
    EXPECT_TRUE(move.IsStanding());

    float highest = 0.0f;
    int frames = 0;
    // The exact comparison works because the arc ends by putting the unit on the target itself.
    // The limit of 30 frames ends the loop if that does not happen.
    while (PositionOf(unit) != target && frames < 30) {
        engine.Frame(1.0f / 60.0f);
        ++frames;
        highest = std::max(highest, PositionOf(unit).y);
    }
    ASSERT_EQ(PositionOf(unit), target);
    // 0.2 s are 12 frames at 60 per second, and one more is allowed for rounding.
    EXPECT_LE(frames, 13);
    // The control point lies 4.8 / 10 above the ends, so the curve tops out at half of that.
    EXPECT_NEAR(highest, 0.24f, 0.01f);
    // Works out the curve's final point again from the same start, control point and target, to
    // get the angle the unit should be left with. The unit's rotation is that angle plus 180
    // degrees.
    const GeneratePoints::BezierPoint last =
        GeneratePoints::StepBezierPoint(128, {}, {2.4f, 0.48f, 0.0f}, target, 128);
    EXPECT_FLOAT_EQ(unit.gameObject().transform().localEulerAngles().z, last.Angle + 180.0f);

    // 114 frames make 1.9 s and the next 12 bring it to 2.1 s, so the single call must fall around
    // the two-second mark.
    for (int frame = 0; frame < 114; ++frame) engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(calls, 0) << "1.9 s after the arc";
    for (int frame = 0; frame < 12; ++frame) engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(MoveTest, ArcNeedsAPositiveSpeed) {
    Entity& unit = MakeUnit("Unit", FactionType::Ally);
    ASSERT_TRUE(world.AddEntity(unit));
    // The flight time comes from dividing by the speed, so zero is refused with an exception
    // before anything moves.
    EXPECT_THROW(MoveOf(unit).MoveBezierToDestination({1.0f, 0.0f, 0.0f}, {}, 0.0f), std::invalid_argument);
}

TEST_F(MoveTest, NamesWhatTheObjectLacks) {
    platform::GameObject* object = platform::GameObject::Create("Bare", &view->transform());
    // Updater is present, so the message must not name it. The two missing components are listed
    // together in one message, and the exception comes from adding the Move, before the object
    // joins any world.
    object->AddComponent<Updater>();
    try {
        object->AddComponent<Move>();
        FAIL() << "a Move without a body was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "\"Bare\" has no Rigidbody2D, HasBody, which its Move needs");
    }
}

}  // namespace
}  // namespace engine::test
