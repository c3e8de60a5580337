#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/combat/PointComponent.h"
#include "engine/entities/Statue.h"
#include "engine/manager/DefaultControlManager.h"
#include "engine/manager/DefaultLevelManager.h"
#include "engine/manager/LevelCallback.h"
#include "engine/strategy/EnemyConfig.h"
#include "engine/world/BehaviorActivity.h"
#include "engine/world/DestructionActivity.h"
#include "engine/world/HasBehavior.h"
#include "engine/world/UpdateActivity.h"
#include "engine/world/Updater.h"
#include "engine/world/WorldTestSupport.h"
#include "services/ConfigDefaults.h"
#include "services/ConfigKey.h"
#include "services/LevelStoreManager.h"
#include "services/NullConfigManager.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"

namespace engine::test {

// The level store as far as the commanders read it.
class StubLevelStore final : public game::LevelStoreManager {
public:
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    std::int32_t GetLastLevel() const override { return 1; }
    std::int32_t GetLevelCost() const override { return 0; }
    std::int32_t LowLevel() const override { return lowLevel; }
    const std::array<std::int32_t, 6>& LevelsUnlock() const override { return unlock; }
    std::int32_t GetBackgroundIndex() const override { return 1; }
    void FinishLevel(std::int32_t) override {}
    void StartGame() override {}
    void EndGame() override {}
    std::int32_t GetBonusCoins(bool) const override { return 0; }
    bool HadWiner() const override { return false; }

    std::int32_t lowLevel = 25;
    std::array<std::int32_t, 6> unlock{1, 1, 3, 10, 16, 26};
};

// A unit on the field, as far as match points see it.
class FieldUnit final : public Entity {
    ENGINE_ENTITY_CLASS(FieldUnit, Entity)
};

struct Plan {
    std::vector<std::int32_t> soldiers;
    std::vector<std::int32_t> reinforcements{};
    std::int32_t attackTime = 0;
    float attackDelay = 0.0f;
};

struct DelayedUnit {
    EntityType kind;
    float delay;
    friend bool operator==(const DelayedUnit&, const DelayedUnit&) = default;
};

// A battle world with a real level manager whose callbacks only write down what the
// commander asked for, as the battle around it would receive it. The enemy's command changes
// as the battle's own callbacks change it.
class CommanderTest : public WorldTest {
protected:
    CommanderTest() {
        platform::Random::InitState(7);
        auto config = std::make_shared<game::NullConfigManager>();
        config->SetDefaultString(game::ConfigKey::EnemyControl, game::ConfigDefaults::EnemyControl);
        configManager = config;
        world.Services().config = config.get();
        world.Services().levelStore = store.get();
        world.Managers().control = &allyCommand;
        world.Managers().enemyControl = &enemyCommand;
        // In the battle's order; the world runs the last added first.
        world.AddActivity(std::make_unique<DestructionActivity>(world));
        world.AddActivity(std::make_unique<UpdateActivity>(world));
        world.AddActivity(std::make_unique<BehaviorActivity>(world, kStep));
    }

    // The level manager of `level`, whose strategy (and that of every level below) is `plan`.
    void StartLevel(std::int32_t level, const Plan& plan) {
        std::vector<EnemyStrategy> levels;
        for (std::int32_t n = 1; n <= level; ++n) {
            levels.emplace_back(n, "Dual", plan.soldiers, std::vector<std::int32_t>{}, plan.reinforcements,
                                plan.attackTime, plan.attackDelay);
        }
        levelManager.emplace(world, Callbacks(), level, EnemyConfig(std::move(levels)));
        world.Managers().level = &*levelManager;
    }

    // A commander of class C on a new object of the battle root, registered (and so set up).
    // With `treePath`, its behaviour tree from the game's assets, ticked at every Tick.
    template <class C>
    C& Join(const std::string& treePath = {}) {
        platform::GameObject* object = platform::GameObject::Create("EnemyControl", &view->transform());
        object->AddComponent<Updater>();
        if (!treePath.empty()) {
            auto* tree = object->AddComponent<platform::BehaviorTree>();
            tree->SetTree(treePath);
            object->AddComponent<HasBehavior>();
        }
        C* control = object->AddComponent<C>();
        EXPECT_TRUE(world.AddEntity(*control));
        return *control;
    }

    // A unit of `faction` that is worth `points` match points.
    void Field(FactionType faction, float points) {
        platform::GameObject* object = platform::GameObject::Create("Unit", &view->transform());
        auto* entity = object->AddComponent<FieldUnit>();
        entity->SetType(EntityType::Sword);
        object->AddComponent<Updater>();
        object->AddComponent<FactionComponent>()->SetFaction(faction);
        object->AddComponent<Health>()->SetMaxHealth(points);
        object->AddComponent<PointComponent>();
        ASSERT_TRUE(world.AddEntity(*entity));
    }

    // A statue of `faction` with `fraction` of its 1000 health left.
    Health& PlaceStatue(FactionType faction, float fraction) {
        platform::GameObject* object = platform::GameObject::Create("Statue", &view->transform());
        object->AddComponent<Updater>();
        auto* statue = object->AddComponent<engine::Statue>();
        object->AddComponent<FactionComponent>()->SetFaction(faction);
        auto* health = object->AddComponent<Health>();
        health->SetMaxHealth(1000.0f);
        EXPECT_TRUE(world.AddEntity(*statue));
        health->TakeDamage(1000.0f * (1.0f - fraction));
        return *health;
    }

    // The world's steps, which also recompute the match points.
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) world.Step(kStep);
    }

    LevelCallback Callbacks() {
        LevelCallback callback;
        callback.CreateNewEnemy = [this](EntityType kind) {
            bought.push_back(kind);
            return canBuy ? canBuy(kind) : true;
        };
        callback.ShowReinforcementsDialog = [this] { ++reinforcementNotices; };
        callback.CreateReinforcements = [this](EntityType kind, float delay) { reinforcements.push_back({kind, delay}); };
        callback.CreateEnemyDefenseMode = [this](EntityType kind, float delay) { waves.push_back({kind, delay}); };
        callback.Retreat = [this] { Command(ControlCommand::Retreat); };
        callback.Defense = [this] { Command(ControlCommand::Defense); };
        callback.Attack = [this] { Command(ControlCommand::Attack); };
        callback.LevelCompleted = [this](bool win) { results.push_back(win); };
        return callback;
    }

    void Command(ControlCommand command) {
        enemyCommand.SetCommand(command);
        commands.push_back(command);
    }

    std::shared_ptr<game::ConfigManager> configManager;
    std::shared_ptr<StubLevelStore> store = std::make_shared<StubLevelStore>();
    DefaultControlManager allyCommand;
    DefaultControlManager enemyCommand;
    std::optional<DefaultLevelManager> levelManager;

    // Answers the enemy's purchases; every purchase succeeds without it.
    std::function<bool(EntityType)> canBuy;
    std::vector<EntityType> bought;
    int reinforcementNotices = 0;
    std::vector<DelayedUnit> reinforcements;
    std::vector<DelayedUnit> waves;
    std::vector<ControlCommand> commands;
    std::vector<bool> results;
};

}  // namespace engine::test
