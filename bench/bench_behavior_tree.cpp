// Cost of giving hundreds of units a tree (bind per runner, shared asset) and of ticking them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

using namespace platform;

// A soldier-sized tree: command branches, guards, waits and a fight loop.
constexpr const char* SoldierTree = R"(tree("Root")
    sequence
        IsAlive
        fallback
            tree("Retreat")
            tree("Defense")
            tree("Attack")
tree("Retreat")
    while IsRetreatCommand
        sequence
            fallback
                IsRetreat
                sequence
                    StopCurrentAction
                    Retreat
            WaitTime(0.5)
tree("Defense")
    while IsDefenseCommand
        fallback
            sequence
                not IsDefense
                StopCurrentAction
                MoveToDefensePosition
            tree("Fight")
tree("Attack")
    while IsAttackCommand
        fallback
            sequence
                not IsAttack
                StopCurrentAction
                Attack
            tree("Fight")
tree("Fight")
    sequence
        FindNearestEnemy
        PrepareToFight
        while IsFight
            Fight
        WaitTime(1.0, 3.0)
)";

// Supplies every leaf that SoldierTree names. The constant answers steer the tree into the Defense
// branch: the retreat guard is false and the defense guard true, so a fresh unit passes `not
// IsDefense`, moves to position and gets state 2. From then on that guard fails and the fallback
// goes on to Fight.
class SoldierTasks final : public Component {
public:
    // 0 when idle, 1 retreating, 2 defending, 3 attacking; the three Is... leaves without
    // "Command" compare against these.
    int state = 0;
    // One timer for all the waits of a unit, so it holds only while a single wait runs at a time.
    float elapsed = 0.0f;

    // The names must match the leaves in SoldierTree exactly. Most lambdas capture `this`, so the
    // bindings must not be called after this component is gone.
    void RegisterTasks(TaskBinder& b) override {
        b.Bind("IsAlive", [] { return true; });
        b.Bind("IsRetreatCommand", [] { return false; });
        b.Bind("IsDefenseCommand", [] { return true; });
        b.Bind("IsAttackCommand", [] { return false; });
        b.Bind("IsRetreat", [this] { return state == 1; });
        b.Bind("IsDefense", [this] { return state == 2; });
        b.Bind("IsAttack", [this] { return state == 3; });
        b.Bind("IsFight", [] { return false; });
        b.Bind("StopCurrentAction", [this] { state = 0; return true; });
        b.Bind("Retreat", [this] { state = 1; return true; });
        b.Bind("Attack", [this] { state = 3; return true; });
        // Returns nothing, so success has to be reported through the current task instead of by a
        // bool.
        b.Bind("MoveToDefensePosition", [this] { state = 2; bt::Task::current().Succeed(); });
        b.Bind("FindNearestEnemy", [] { return true; });
        b.Bind("PrepareToFight", [] { return true; });
        b.Bind("Fight", [] {});
        b.Bind("WaitTime", [this](float d) { Wait(d); });
        // Takes the middle of the range, not a random value: WaitTime(1.0, 3.0) waits 2 seconds,
        // the same in every run.
        b.Bind("WaitTime", [this](float a, float b) { Wait((a + b) * 0.5f); });
    }

private:
    // Counts ticks, not real time: each call adds 1/60 s, so WaitTime(0.5) needs about 30 ticks
    // however fast the benchmark calls them.
    void Wait(float d) {
        auto& task = bt::Task::current();
        if (task.isStarting) elapsed = 0.0f;
        elapsed += 1.0f / 60.0f;
        if (elapsed >= d) task.Succeed();
    }
};

// The returned pointers own nothing; the units stay until they are destroyed through the engine.
std::vector<BehaviorTree*> MakeUnits(int count, const std::shared_ptr<const BehaviorTreeAsset>& asset) {
    std::vector<BehaviorTree*> trees;
    trees.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        GameObject* unit = GameObject::Create("Sword");
        unit->AddComponent<SoldierTasks>();
        auto* tree = unit->AddComponent<BehaviorTree>();
        tree->SetManualTicking(true);
        tree->SetAsset(asset);
        // Comes last, once the unit has both its tasks and its asset to bind together.
        tree->Bind();
        trees.push_back(tree);
    }
    return trees;
}

void BM_CreateAndBindUnits(benchmark::State& state) {
    Engine engine;
    const auto asset = BehaviorTreeAsset::Parse(SoldierTree, "Trees/Soldier");
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto trees = MakeUnits(count, asset);
        benchmark::DoNotOptimize(trees.data());
        state.PauseTiming();
        // Clearing the units each round, with the clock stopped, keeps the scene from growing with
        // the iteration count.
        for (auto* t : trees) engine.DestroyImmediate(&t->gameObject());
        state.ResumeTiming();
    }
    // Counts units, not rounds: 500 for each iteration with the registered argument.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateAndBindUnits)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_TickUnits(benchmark::State& state) {
    Engine engine;
    const auto asset = BehaviorTreeAsset::Parse(SoldierTree, "Trees/Soldier");
    const int count = static_cast<int>(state.range(0));
    const auto trees = MakeUnits(count, asset);
    for (auto _ : state) {
        // Trees keep their state between iterations, so the move to the defense position belongs
        // to the first round only.
        for (auto* t : trees) benchmark::DoNotOptimize(t->Tick());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TickUnits)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_ParseSoldierTree(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BehaviorTreeAsset::Parse(SoldierTree, "Trees/Soldier"));
}
BENCHMARK(BM_ParseSoldierTree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
