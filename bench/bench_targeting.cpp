/*
 * Measures two costs of fighting on a crowded field: finding the nearest enemy to a point, and one
 * pass of the fight manager over its matches. Both benchmarks build a Field first, whose
 * constructor places two armies, registers them and then pairs dealers with targets, so none of
 * that set-up is timed. The timed loops call one method each on the finished field. A fixed random
 * seed gives runs of the same build the same layout for a given size.
 */
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/combat/DamageReceiver.h"
#include "engine/combat/DefaultFactionManager.h"
#include "engine/combat/DefaultFightManager.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/combat/MeleeDamageDealer.h"
#include "engine/entities/Soldier.h"
#include "engine/world/Battle.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/world/Updater.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

using namespace engine;

class Unit final : public Soldier {
    ENGINE_ENTITY_CLASS(Unit, Soldier)
};

// Sets the view and leaves the other fields of the setup at their defaults.
BattleSetup Bare(platform::GameObject* view) {
    BattleSetup setup;
    setup.view = view;
    return setup;
}

// Two armies of `perSide` units spread over a 100-unit field, registered in one battle of
// only its faction and fight managers, each unit with a melee dealer that is matched to the
// nearest enemy.
struct Field {
    explicit Field(int perSide)
        : view(platform::GameObject::Create("View")),
          battle(Bare(view), BattleServices{}),
          world(battle.World()),
          allies(battle.Allies()),
          enemies(battle.Enemies()),
          fight(battle.Fight()) {
        std::mt19937 rng(12345);
        std::uniform_real_distribution<float> x(-50.0f, 50.0f);
        std::uniform_real_distribution<float> y(-2.0f, 2.0f);
        // Even indices are allies and odd ones enemies, so perSide = 50 makes 100 units, 50 a
        // side. The matching loop below relies on the same parity.
        for (int i = 0; i < 2 * perSide; ++i) {
            const FactionType side = i % 2 == 0 ? FactionType::Ally : FactionType::Enemy;
            platform::GameObject* object = platform::GameObject::Create("Unit", &view->transform());
            // Braces evaluate left to right, so x is drawn before y and the layout is repeatable.
            object->transform().SetLocalPosition({x(rng), y(rng), 0.0f});
            Unit* unit = object->AddComponent<Unit>();
            object->AddComponent<Updater>();
            auto* faction = object->AddComponent<FactionComponent>();
            faction->SetFaction(side);
            faction->SetReceiver(ReceiverType::Soldier);
            auto* health = object->AddComponent<Health>();
            health->SetMaxHealth(100.0f);
            faction->SetHealth(health);
            faction->SetDamageReceiver(object->AddComponent<DamageReceiver>());
            auto* dealer = object->AddComponent<MeleeDamageDealer>();
            dealer->SetRange(3.0f);
            dealer->SetDistanceFromDealer(9.0f);
            world.AddEntity(*unit);
            units.push_back(unit);
            dealers.push_back(dealer);
        }
        // Matching waits for the full field; inside the loop above, early units could only find
        // targets added before them.
        for (std::size_t i = 0; i < units.size(); ++i) {
            IFactionManager& others = i % 2 == 0 ? static_cast<IFactionManager&>(enemies) : allies;
            // A unit with nobody within 3 units of it gets a null target and no match.
            if (Entity* target = others.GetNearestEnemyInRange(units[i]->transform().localPosition(), 3.0f)) {
                fight.AddNewMatch(*target->gameObject().GetComponent<DamageReceiver>(), *dealers[i]);
            }
        }
    }

    // Members are built in this order: the engine before the first object is created, the view
    // before the battle that takes it, and the battle before the references into it.
    platform::Engine engine;
    platform::GameObject* view;
    engine::Battle battle;
    DefaultEntityManager& world;
    DefaultFactionManager& allies;
    DefaultFactionManager& enemies;
    DefaultFightManager& fight;
    std::vector<Unit*> units;
    std::vector<MeleeDamageDealer*> dealers;
};

// What every soldier looking for a target costs: one walk over all faction components.
void BM_GetNearestEnemyInRange(benchmark::State& state) {
    Field battle(static_cast<int>(state.range(0)));
    const platform::Vector3 seeker{0.0f, 0.0f, 0.0f};
    for (auto _ : state) benchmark::DoNotOptimize(battle.enemies.GetNearestEnemyInRange(seeker, 3.0f));
    // Counts units rather than queries: with 50 a side, each query adds 100 items.
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_GetNearestEnemyInRange)->Arg(50)->Arg(200)->Arg(500);

// The fighting activity's share of a battle step when every match holds.
void BM_ProcessFighting(benchmark::State& state) {
    Field battle(static_cast<int>(state.range(0)));
    for (auto _ : state) battle.fight.ProcessFighting();
    // Reported because the random layout, and not just the argument, decides how many units found
    // a target.
    state.counters["receivers"] = static_cast<double>(battle.fight.ReceiverCount());
}
BENCHMARK(BM_ProcessFighting)->Arg(50)->Arg(200)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
