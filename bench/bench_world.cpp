// One battle step of a full-sized world: 1000 entities, each with an updater carrying two
// update callbacks and a behaviour tree of a condition and a wait, under the battle's four
// activities (the destruction pass runs every step, here with nothing or one unit to destroy).

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/combat/FactionComponent.h"
#include "engine/entities/Soldier.h"
#include "engine/world/BehaviorActivity.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/world/DestructionActivity.h"
#include "engine/world/FightingActivity.h"
#include "engine/world/FixedStepDriver.h"
#include "engine/world/HasBehavior.h"
#include "engine/world/TaskExtensions.h"
#include "engine/world/UpdateActivity.h"
#include "engine/world/Updater.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

class BenchUnit final : public engine::Soldier {
    ENGINE_ENTITY_CLASS(BenchUnit, Soldier)
};

// The two task shapes every soldier tree is made of: a condition and a timed wait.
class BenchTasks final : public engine::EntityComponent {
public:
    void RegisterTasks(platform::TaskBinder& binder) override {
        binder.Bind("IsAlive", [this] { return IsAlive(); });
        binder.Bind("WaitTime", [this](float duration) { WaitTime(duration); });
    }

    void WaitTime(float duration) {
        platform::bt::Task& task = platform::bt::Task::current();
        engine::TaskExtensions::Step(task, behavior->TimeStep());
        engine::TaskExtensions::FormatDebugInfo(task, duration);
        if (engine::TaskExtensions::GetElapsedTime(task) >= duration) task.Succeed();
    }

    engine::HasBehavior* behavior = nullptr;
};

constexpr const char* kTree =
    "tree(\"Root\")\n"
    "    sequence\n"
    "        IsAlive\n"
    "        WaitTime(0.25)\n";

struct BattleWorld {
    explicit BattleWorld(int units)
        : view(platform::GameObject::Create("View")),
          world(view, nullptr, {}, nullptr, nullptr, nullptr, true),
          asset(platform::BehaviorTreeAsset::Parse(kTree, "bench tree")) {
        world.AddActivity(std::make_unique<engine::DestructionActivity>(world));
        world.AddActivity(std::make_unique<engine::UpdateActivity>(world));
        world.AddActivity(std::make_unique<engine::BehaviorActivity>(world, engine::FixedStepDriver::kStep));
        world.AddActivity(std::make_unique<engine::FightingActivity>(world));
        for (int i = 0; i < units; ++i) Spawn();
    }

    BenchUnit& Spawn() {
        platform::GameObject* object = platform::GameObject::Create("Unit", &view->transform());
        auto* unit = object->AddComponent<BenchUnit>();
        auto* updater = object->AddComponent<engine::Updater>();
        object->AddComponent<engine::FactionComponent>()->SetFaction(engine::FactionType::Ally);
        object->AddComponent<platform::BehaviorTree>()->SetAsset(asset);
        auto* behavior = object->AddComponent<engine::HasBehavior>();
        object->AddComponent<BenchTasks>()->behavior = behavior;
        updater->OnUpdate([this](float delta) { movedDistance += delta; });
        updater->OnUpdate([this](float) { ++updates; });
        world.AddEntity(*unit);
        return *unit;
    }

    platform::Engine engine;
    platform::GameObject* view;
    engine::DefaultEntityManager world;
    std::shared_ptr<const platform::BehaviorTreeAsset> asset;
    float movedDistance = 0.0f;
    long long updates = 0;
};

void BM_WorldStep(benchmark::State& state) {
    BattleWorld battle(static_cast<int>(state.range(0)));
    // Trees bind on their first tick; keep that out of the measured steps.
    battle.world.Step(engine::FixedStepDriver::kStep);
    for (auto _ : state) {
        battle.world.Step(engine::FixedStepDriver::kStep);
    }
    benchmark::DoNotOptimize(battle.movedDistance);
    state.counters["updates/step"] =
        benchmark::Counter(static_cast<double>(battle.updates), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WorldStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same world with one unit dying and one joining every step, so the destruction pass,
// the swap removals and a registration are part of each step.
void BM_WorldStepWithTurnover(benchmark::State& state) {
    BattleWorld battle(static_cast<int>(state.range(0)));
    battle.world.Step(engine::FixedStepDriver::kStep);
    for (auto _ : state) {
        battle.world.Entities().front()->KillMe();
        battle.world.Step(engine::FixedStepDriver::kStep);
        state.PauseTiming();
        // Keep the scene from filling with destroyed objects waiting for the end of a frame.
        battle.engine.Frame(0.0f);
        battle.Spawn();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorldStepWithTurnover)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
