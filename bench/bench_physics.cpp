/*
 * Measures one physics step for a dense crowd of trigger bodies, first through the engine's
 * PhysicsWorld and then in a plain Box2D world holding equivalent bodies. Both benchmarks draw
 * their units from the same seeded generator, take one step before timing starts, then time single
 * steps and turn all the units round at a fixed interval. The difference between the two times is
 * the engine's own share, which is meaningful only while both setups keep the same shapes, flags
 * and step length.
 */
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using namespace platform;

// Units as the battle has them: dynamic trigger bodies (0.6 x 1.6, standing on their feet)
// without gravity, walking by velocity along a crowded strip of field.
struct Unit {
    Vector2 position;
    Vector2 velocity;
};

// The fixed seed gives the same crowd for the same count, in both benchmarks and in every run.
// Even units walk right and odd ones left, so the two streams keep passing through each other.
std::vector<Unit> Crowd(int count) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> x(-50.0f, 50.0f);
    std::uniform_real_distribution<float> y(-2.0f, 2.0f);
    std::uniform_real_distribution<float> speed(0.5f, 2.0f);
    std::vector<Unit> units;
    for (int i = 0; i < count; ++i) {
        const float direction = i % 2 == 0 ? 1.0f : -1.0f;
        units.push_back({{x(rng), y(rng)}, {direction * speed(rng), 0.0f}});
    }
    return units;
}

// Every 100 steps the crowd turns round, so that it stays as dense however long the run.
constexpr long long kStepsPerTurn = 100;

// One engine step: transform sync, Box2D step, write-back and contact delivery.
void BM_PhysicsStep(benchmark::State& state) {
    Engine engine;
    std::vector<Rigidbody2D*> bodies;
    for (const Unit& u : Crowd(static_cast<int>(state.range(0)))) {
        GameObject* unit = GameObject::Create("Unit");
        unit->transform().SetPosition({u.position.x, u.position.y, 0.0f});
        auto* rb = unit->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        rb->SetFixedRotation(true);
        rb->SetVelocity(u.velocity);
        auto* box = unit->AddComponent<BoxCollider2D>();
        box->SetSize({0.6f, 1.6f});
        box->SetOffset({0.0f, 0.8f});
        box->SetIsTrigger(true);
        bodies.push_back(rb);
    }
    PhysicsWorld& physics = engine.physics();
    const float dt = engine.time().fixedDeltaTime;
    // Takes the first step outside the timing, so that its one-time work does not weigh on the
    // result.
    physics.Advance(dt);

    long long steps = 0;
    for (auto _ : state) {
        physics.Advance(dt);
        if (++steps % kStepsPerTurn == 0) {
            for (Rigidbody2D* rb : bodies) rb->SetVelocity(rb->velocity() * -1.0f);
        }
    }
    // Read after the last step; compare it with the bare world's counter to see that both carried
    // a similar load.
    state.counters["contacts"] = static_cast<double>(physics.box2d().GetContactCount());
}

// The same crowd in a bare Box2D world: what the engine's bookkeeping costs on top.
void BM_Box2DStepAlone(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, 0.0f));
    // A sleeping body is skipped by the solver, which would make the steps look cheaper than they
    // are for a moving crowd.
    world.SetAllowSleeping(false);
    std::vector<b2Body*> bodies;
    for (const Unit& u : Crowd(static_cast<int>(state.range(0)))) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(u.position.x, u.position.y);
        def.linearVelocity.Set(u.velocity.x, u.velocity.y);
        def.fixedRotation = true;
        def.gravityScale = 0.0f;
        def.allowSleep = false;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        // SetAsBox takes half sizes: 0.3 and 0.8 give the 0.6 x 1.6 box, and the 0.8 offset puts
        // its bottom edge at the body's position.
        shape.SetAsBox(0.3f, 0.8f, b2Vec2(0.0f, 0.8f), 0.0f);
        b2FixtureDef fixture;
        // A pointer to a local is enough, because CreateFixture clones the shape.
        fixture.shape = &shape;
        fixture.density = 1.0f;
        fixture.isSensor = true;
        body->CreateFixture(&fixture);
        bodies.push_back(body);
    }
    // Has to equal the engine's fixedDeltaTime for the two benchmarks to be comparable.
    const float dt = 0.02f;
    world.Step(dt, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);

    long long steps = 0;
    for (auto _ : state) {
        world.Step(dt, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
        // At 0.02 s a step, 100 steps are 2 s, so even the fastest unit, at speed 2, strays only
        // about 4 units before it walks back.
        if (++steps % kStepsPerTurn == 0) {
            for (b2Body* body : bodies) body->SetLinearVelocity(-body->GetLinearVelocity());
        }
    }
    state.counters["contacts"] = static_cast<double>(world.GetContactCount());
}

BENCHMARK(BM_PhysicsStep)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DStepAlone)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
