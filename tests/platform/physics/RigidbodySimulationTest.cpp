/*
 * Runs small scenes in a real engine to check how bodies fall, keep to the scaled clock, trade
 * poses with transforms and come and go with their components. Apart from the name-parsing test,
 * each test builds its own Engine first, since objects are created without being passed one. Steps
 * then advances it by 0.02 s frames, one physics step each, while the clock test calls Frame with
 * its own lengths. Outcomes are read from transforms, bodies, the world's step and body counts,
 * and the ContactLog that MakeBox attaches.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTestSupport.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

using testing::LogOf;
using testing::MakeBox;
using testing::Steps;

// One row of the fall table. An empty gravity leaves the engine's default in place, which the test
// takes as -9.81 on y.
struct FallCase {
    const char* name;
    std::optional<Vector2> gravity;
    float gravityScale;
    int steps;
    friend void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }
};

class FallTest : public ::testing::TestWithParam<FallCase> {};

// Box2D integrates velocity first, then position: after n steps of dt the drop is g dt² n(n+1)/2.
TEST_P(FallTest, DropsAsSemiImplicitEulerPredicts) {
    const FallCase& c = GetParam();
    Engine engine;
    if (c.gravity) Physics2D::SetGravity(*c.gravity);
    GameObject* stone = MakeBox({.name = "Stone", .position = {3, 10}, .trigger = false, .gravityScale = c.gravityScale});
    auto* rb = stone->GetComponent<Rigidbody2D>();

    Steps(engine, c.steps);

    // BattleGravity as an example: g = -10 and n = 50 give a velocity of -10 and a drop of 10 *
    // 0.0004 * 50 * 51 / 2 = 5.1, so the stone ends at y = 4.9. The continuous formula would give
    // 5.0, well outside the tolerance.
    const float g = (c.gravity ? c.gravity->y : -9.81f) * c.gravityScale;
    const float dt = 0.02f;
    const float n = static_cast<float>(c.steps);
    EXPECT_NEAR(rb->velocity().y, g * dt * n, 1e-4f);
    EXPECT_NEAR(stone->transform().position().y, 10.0f + g * dt * dt * n * (n + 1.0f) / 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(stone->transform().position().x, 3.0f);
    EXPECT_EQ(rb->position(), stone->transform().position().xy());
}

INSTANTIATE_TEST_SUITE_P(Gravity, FallTest,
                         ::testing::Values(FallCase{"DefaultGravity", std::nullopt, 1.0f, 25},
                                           FallCase{"BattleGravity", Vector2{0, -10}, 1.0f, 50},
                                           FallCase{"DoubleScale", Vector2{0, -10}, 2.0f, 10},
                                           FallCase{"NoGravityScale", std::nullopt, 0.0f, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2DSettings, DefaultGravityAndRejectsNonFinite) {
    Engine engine;
    EXPECT_EQ(Physics2D::gravity(), (Vector2{0.0f, -9.81f}));
    Physics2D::SetGravity({0, -10});
    EXPECT_EQ(Physics2D::gravity(), (Vector2{0, -10}));
    EXPECT_THROW(Physics2D::SetGravity({0, std::nanf("")}), std::invalid_argument);
    // A rejected value must leave the last accepted gravity in force.
    EXPECT_EQ(Physics2D::gravity(), (Vector2{0, -10}));
}

// One row of the clock table: frames of dt seconds each, run at timeScale, must produce exactly
// this many physics steps.
struct ClockCase {
    const char* name;
    int frames;
    float dt;
    float timeScale;
    long long steps;
    friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class FixedStepTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(FixedStepTest, StepsOnTheScaledClock) {
    const ClockCase& c = GetParam();
    Engine engine;
    GameObject* runner = MakeBox({.name = "Runner", .velocity = {1, 0}});
    Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) engine.Frame(c.dt);
    EXPECT_EQ(engine.physics().stepCount(), c.steps);
    // The runner moves at 1 unit per second, so its x is the simulated time: 50 steps put it at
    // 1.0.
    EXPECT_NEAR(runner->transform().position().x, 0.02f * static_cast<float>(c.steps), 1e-4f);
}

// Expected steps are frames * dt * timeScale / 0.02. HalfSpeed plays 60 frames as 0.5 s, which
// makes 25 steps. The 5 s hitch holds 250 steps' worth of time, but a single frame may run no more
// than kMaxStepsPerAdvance.
INSTANTIATE_TEST_SUITE_P(Clock, FixedStepTest,
                         ::testing::Values(ClockCase{"SixtyFramesIsOneSecond", 60, 1.0f / 60.0f, 1.0f, 50},
                                           ClockCase{"OneStepPerFixedFrame", 10, 0.02f, 1.0f, 10},
                                           ClockCase{"HalfSpeed", 60, 1.0f / 60.0f, 0.5f, 25},
                                           ClockCase{"DoubleSpeed", 30, 1.0f / 60.0f, 2.0f, 50},
                                           ClockCase{"PausedRunsNoStep", 60, 1.0f / 60.0f, 0.0f, 0},
                                           ClockCase{"LongHitchIsCapped", 1, 5.0f, 1.0f, PhysicsWorld::kMaxStepsPerAdvance}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TransformSync, SettingTheTransformMovesTheBody) {
    Engine engine;
    GameObject* unit = MakeBox({.name = "Unit"});
    MakeBox({.name = "Base", .position = {20, 5}, .body = std::nullopt});
    auto* rb = unit->GetComponent<Rigidbody2D>();
    // Settles the unit at the origin, away from Base, so the one TriggerEnter expected below has
    // to come from the move.
    Steps(engine, 1);

    // The z of 3 has no place in a 2D body, so it must survive the sync untouched.
    unit->transform().SetPosition({20, 5, 3});
    unit->transform().SetEulerAngles({0, 0, 90});
    Steps(engine, 1);

    EXPECT_EQ(rb->position(), (Vector2{20, 5}));
    EXPECT_NEAR(rb->rotation(), 90.0f, 1e-4f);
    EXPECT_EQ(unit->transform().position(), (Vector3{20, 5, 3})) << "a resting body gives back the pose it was given";
    EXPECT_EQ(unit->transform().eulerAngles().z, 90.0f);
    EXPECT_THAT(LogOf(unit).Lines(), ::testing::ElementsAre("TriggerEnter Base"));
}

TEST(TransformSync, MovingBodyWritesItsTransformKeepingDepth) {
    Engine engine;
    GameObject* parent = GameObject::Create("Army");
    parent->transform().SetPosition({100, 0, 0});
    GameObject* unit = GameObject::Create("Unit", &parent->transform());
    // Under a parent at x = 100 this is world (101, 2, -4). Ten steps last 0.2 s, so the velocity
    // moves the unit by (-0.4, 0.2).
    unit->transform().SetLocalPosition({1, 2, -4});
    auto* rb = unit->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({-2, 1});
    unit->AddComponent<BoxCollider2D>();

    Steps(engine, 10);

    EXPECT_NEAR(unit->transform().position().x, 101.0f - 0.4f, 1e-4f);
    EXPECT_NEAR(unit->transform().position().y, 2.0f + 0.2f, 1e-4f);
    EXPECT_EQ(unit->transform().position().z, -4.0f);
    // The body works in world space, so the parent's offset has to be taken out again: local x
    // ends at 0.6, not 100.6.
    EXPECT_NEAR(unit->transform().localPosition().x, 1.0f - 0.4f, 1e-4f);
}

TEST(TransformSync, ScenerySettingTheTransformMovesItsStaticBody) {
    Engine engine;
    GameObject* mine = MakeBox({.name = "Mine", .position = {-10, 0}, .body = std::nullopt});
    GameObject* miner = MakeBox({.name = "Miner", .position = {10, 0}});
    Steps(engine, 1);
    // Mine has no Rigidbody2D to carry the change, so the engine-owned static body has to follow
    // the transform by itself.
    mine->transform().SetPosition({10, 0, 0});
    Steps(engine, 1);
    EXPECT_THAT(LogOf(miner).Lines(), ::testing::ElementsAre("TriggerEnter Mine"));
}

TEST(TransformSync, PooledObjectMovedWhileInactiveWakesUpWhereItWasPut) {
    Engine engine;
    GameObject* arrow = MakeBox({.name = "Arrow", .position = {0, 0}});
    GameObject* soldier = MakeBox({.name = "Soldier", .position = {0, 0}});
    GameObject* far = MakeBox({.name = "Far", .position = {50, 0}});
    Steps(engine, 1);
    // Arrow and Soldier start on top of each other, so the first step logs their enter messages.
    // Clearing them leaves just what the move causes.
    LogOf(soldier).entries.clear();
    LogOf(arrow).entries.clear();

    // No step runs while the arrow is inactive, so the new position has to be picked up on waking.
    // Soldier must see the arrow leave and Far must see it arrive, with no second enter at the old
    // place.
    arrow->SetActive(false);
    arrow->transform().SetPosition({50, 0, 0});
    arrow->SetActive(true);
    Steps(engine, 1);

    EXPECT_THAT(LogOf(soldier).Lines(), ::testing::ElementsAre("TriggerExit Arrow"));
    EXPECT_THAT(LogOf(far).Lines(), ::testing::ElementsAre("TriggerEnter Arrow"));
}

TEST(RigidbodyMotion, MovePositionArrivesInOneStepAndKeepsVelocity) {
    Engine engine;
    GameObject* lift = MakeBox({.name = "Lift", .body = RigidbodyType2D::Kinematic});
    auto* rb = lift->GetComponent<Rigidbody2D>();
    // Covering one unit in a 0.02 s step takes a speed of 50, yet the velocity read afterwards
    // must still be zero.
    rb->MovePosition({1, 0.5f});
    Steps(engine, 1);
    EXPECT_NEAR(rb->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(rb->position().y, 0.5f, 1e-5f);
    EXPECT_EQ(rb->velocity(), Vector2::zero());
    // Further steps show that the move was a single one and left no drift behind.
    Steps(engine, 3);
    EXPECT_NEAR(lift->transform().position().x, 1.0f, 1e-5f);
}

TEST(RigidbodyMotion, SettingsBeforeAwakeReachTheBody) {
    Engine engine;
    GameObject* holder = GameObject::Create("Holder");
    // Deactivated before the components are added, so the settings below are made while there is
    // no body and must be kept until one is created.
    holder->SetActive(false);
    auto* rb = holder->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({0, 3});
    rb->SetFixedRotation(true);
    holder->AddComponent<BoxCollider2D>();
    EXPECT_EQ(engine.physics().bodyCount(), 0) << "no body before the object is awake";

    holder->SetActive(true);
    Steps(engine, 5);
    // 5 steps * 0.02 s * 3 units per second = 0.3.
    EXPECT_NEAR(holder->transform().position().y, 0.3f, 1e-4f);
}

TEST(RigidbodyMotion, RejectsNonFiniteSettingsNamingTheObject) {
    Engine engine;
    GameObject* o = MakeBox({.name = "Sword"});
    auto* rb = o->GetComponent<Rigidbody2D>();
    try {
        rb->SetVelocity({std::nanf(""), 0});
        // FAIL records the failure and returns from the test, so the handler below does not
        // swallow it.
        FAIL() << "expected a throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Sword"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("velocity"));
    }
    EXPECT_THROW(rb->SetGravityScale(INFINITY), std::invalid_argument);
    EXPECT_THROW(rb->MovePosition({0, INFINITY}), std::invalid_argument);
    // None of the rejected calls may leave a partial change behind.
    EXPECT_EQ(rb->velocity(), Vector2::zero());
}

// Parsing is case-sensitive, and an unknown or empty name gives nullopt instead of an exception,
// so callers have to check the result.
TEST(RigidbodyMotion, BodyTypeNamesAsTemplatesWriteThem) {
    EXPECT_EQ(ParseRigidbodyType2D("Dynamic"), RigidbodyType2D::Dynamic);
    EXPECT_EQ(ParseRigidbodyType2D("Kinematic"), RigidbodyType2D::Kinematic);
    EXPECT_EQ(ParseRigidbodyType2D("Static"), RigidbodyType2D::Static);
    EXPECT_EQ(ParseRigidbodyType2D("dynamic"), std::nullopt);
    EXPECT_EQ(ParseRigidbodyType2D(""), std::nullopt);
}

TEST(BodyLifecycle, ColliderAloneGetsStaticBodyAndJoinsARigidbodyAddedLater) {
    Engine engine;
    GameObject* o = GameObject::Create("Crate");
    auto* box = o->AddComponent<BoxCollider2D>();
    // No Rigidbody2D is attached, but the world already counts one body: the static one that
    // carries the collider.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(engine.physics().bodyCount(), 1);

    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(engine.physics().bodyCount(), 1) << "the static body made for the collider is gone";
    Steps(engine, 5);
    // The collider now rides on the moving body: 5 steps * 0.02 s at 1 unit per second is 0.1.
    EXPECT_NEAR(box->bounds().center().x, 0.1f, 1e-4f);

    // Destroying just the rigid body must put the collider back on a static body, so the count
    // stays at one.
    engine.DestroyImmediate(rb);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(engine.physics().bodyCount(), 1);
    // Placed where the crate stopped, so the contact also shows that the new static body was made
    // at the current position and not at the origin.
    GameObject* probe = MakeBox({.name = "Probe", .position = {0.1f, 0}});
    Steps(engine, 1);
    EXPECT_THAT(LogOf(probe).Lines(), ::testing::ElementsAre("TriggerEnter Crate")) << "the collider still collides";
}

TEST(BodyLifecycle, ColliderBeforeItsRigidbodyOnTheSameObjectUsesIt) {
    Engine engine;
    // Both components are added while the object is inactive, so they wake together with the
    // collider first in order. It must still end up on the Rigidbody2D, and the count of one shows
    // that no extra static body remains.
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* box = holder->AddComponent<BoxCollider2D>();
    auto* rb = holder->AddComponent<Rigidbody2D>();
    holder->SetActive(true);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(engine.physics().bodyCount(), 1);
}

TEST(BodyLifecycle, DestroyingTheObjectFreesItsBodies) {
    Engine engine;
    GameObject* unit = MakeBox({.name = "Unit"});
    // A child's collider joins the parent's rigid body instead of getting its own, so two bodies
    // are expected: Unit's and Rock's.
    GameObject::Create("Child", &unit->transform())->AddComponent<BoxCollider2D>();
    MakeBox({.name = "Rock", .body = std::nullopt});
    EXPECT_EQ(engine.physics().bodyCount(), 2);
    DestroyImmediate(unit);
    EXPECT_EQ(engine.physics().bodyCount(), 1);
    // Stepping after the removal checks that the world still runs without the destroyed body and
    // its colliders.
    Steps(engine, 2);
}

TEST(BodyLifecycle, TemplateObjectsNeverGetBodies) {
    Engine engine;
    // Objects in the template scene serve as patterns, so neither the rigid body nor the
    // colliders, the child's included, may enter the simulation even after steps have run.
    GameObject* prefab = GameObject::Create("Sword", engine.templateScene());
    prefab->AddComponent<Rigidbody2D>();
    prefab->AddComponent<BoxCollider2D>()->SetSize({0.6f, 1.6f});
    GameObject::Create("Hitbox", &prefab->transform())->AddComponent<BoxCollider2D>();
    Steps(engine, 2);
    EXPECT_EQ(engine.physics().bodyCount(), 0);
}

}  // namespace
}  // namespace platform
