/*
 * Lets a test run a real level manager over a cached world and read back what it asked of the
 * battle. The fixture's constructor puts the three-level document and the services in place, then
 * builds the manager and registers it with the world. The callbacks handed to the manager append
 * formatted text to one list, so a test can compare both the requests and their order. Two flags
 * decide what the buying and army-full callbacks answer, and helpers build units and statues with
 * a chosen side and health.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/combat/PointComponent.h"
#include "engine/entities/Statue.h"
#include "engine/manager/DefaultLevelManager.h"
#include "engine/manager/LevelCallback.h"
#include "engine/strategy/EnemyControl.h"
#include "engine/world/Updater.h"
#include "engine/world/WorldTestSupport.h"
#include "services/AudioManager.h"
#include "services/ConfigKey.h"
#include "services/NullConfigManager.h"
#include "platform/core/GameObject.h"
#include "support/RecordingAudioManager.h"

namespace engine::test {


// An enemy commander that only writes down what it is told to count.
class CountingEnemyControl final : public EnemyControl {
    ENGINE_ENTITY_CLASS(CountingEnemyControl, EnemyControl)

public:
    void AddSoldier(EntityType kind) override { added.push_back(kind); }
    void RemoveSoldier(EntityType kind) override { removed.push_back(kind); }

    // Kinds stay in call order with duplicates kept, so a kind's count is how often it appears. A
    // removal goes to the second list and takes nothing out of this one.
    std::vector<EntityType> added;
    std::vector<EntityType> removed;
};

// Three levels; the second says it is level 7, which must not matter.
inline constexpr const char* kThreeLevels = R"({"levels": [
  {"level": 1, "mode": "Dual", "soldiers": [3, 2], "skills": [0, 0], "reinforcements": [0, 0],
   "attack_time": 0, "attack_delay": 0.0},
  {"level": 7, "mode": "Defense", "soldiers": [0, 4, 1], "skills": [1, 2, 3], "reinforcements": [0, 2, 0],
   "attack_time": 3, "attack_delay": 30.5},
  {"level": 3, "mode": "Boss", "soldiers": [4], "skills": [], "reinforcements": [], "attack_time": 0,
   "attack_delay": 0}
]})";

// A cached world with a level manager for level 2 whose every callback writes a line to
// `calls`, and the configuration and audio services a battle needs.
class LevelTest : public WorldTest {
protected:
    // The document and the services go in before the manager is made, because the manager is
    // handed just the world, the callbacks and the level number.
    LevelTest() {
        config->SetDefaultString(game::ConfigKey::EnemyStratergy, kThreeLevels);
        world.Services().config = config.get();
        world.Services().audio = &audio;
        level = std::make_unique<DefaultLevelManager>(world, RecordingCallback(), 2);
        world.Managers().level = level.get();
    }
    // The world holds a plain pointer, so it is cleared here, before the member that owns the
    // manager is destroyed.
    ~LevelTest() override { world.Managers().level = nullptr; }

    LevelCallback RecordingCallback() {
        LevelCallback callback;
        callback.CreateNewEnemy = [this](EntityType kind) {
            calls.push_back(fmt::format("CreateNewEnemy({})", ToString(kind)));
            // The flag is read when the callback runs, so a test can change the answer between two
            // purchases. The line is written even when the answer is a refusal.
            return enemyCanBuy;
        };
        // This query leaves no line in the list, so expected sequences must not contain it.
        callback.IsFullOfSoldier = [this] { return allyArmyFull; };
        callback.CreateInstantNewSoldier = [this](EntityType kind, FactionType faction,
                                                  std::optional<platform::Vector3> position) -> Entity* {
            // Of a given position the line shows just x; a missing one reads as none, which keeps
            // it apart from x = 0.
            calls.push_back(fmt::format("CreateInstantNewSoldier({}, {}, {})", ToString(kind), ToString(faction),
                                        position ? fmt::format("{}", position->x) : "none"));
            return &Make<Sword>("Instant", faction);
        };
        callback.ShowReinforcementsDialog = [this] { calls.emplace_back("ShowReinforcementsDialog"); };
        callback.CreateReinforcements = [this](EntityType kind, float delay) {
            calls.push_back(fmt::format("CreateReinforcements({}, {})", ToString(kind), delay));
        };
        callback.CreateEnemyDefenseMode = [this](EntityType kind, float delay) {
            calls.push_back(fmt::format("CreateEnemyDefenseMode({}, {})", ToString(kind), delay));
        };
        callback.Retreat = [this] { calls.emplace_back("Retreat"); };
        callback.Defense = [this] { calls.emplace_back("Defense"); };
        callback.Attack = [this] { calls.emplace_back("Attack"); };
        callback.CreateBoss = [this](FactionType faction) {
            calls.push_back(fmt::format("CreateBoss({})", ToString(faction)));
        };
        callback.LevelCompleted = [this](bool win) { calls.push_back(fmt::format("LevelCompleted({})", win)); };
        callback.GiveStatueHealth = [this](FactionType faction, std::int32_t amount) {
            calls.push_back(fmt::format("GiveStatueHealth({}, {})", ToString(faction), amount));
        };
        return callback;
    }

    // A registered unit worth its health in points (it has no weapon).
    Sword& SpawnUnit(const std::string& name, FactionType faction, float maxHealth, bool withPoints = true) {
        Sword& unit = Make<Sword>(name, faction);
        unit.SetType(faction == FactionType::Enemy ? EntityType::SwordEnemy : EntityType::Sword);
        unit.gameObject().AddComponent<Health>()->SetMaxHealth(maxHealth);
        if (withPoints) unit.gameObject().AddComponent<PointComponent>();
        // An expectation is used because gtest's fatal assertions need a function returning void,
        // and this one returns the unit.
        EXPECT_TRUE(world.AddEntity(unit));
        return unit;
    }

    // A statue as its template builds it: the updater and health before the statue, which
    // wires its fall when it joins the world. Not registered.
    engine::Statue& MakeStatue(const std::string& name, FactionType faction, float maxHealth = 1000.0f) {
        platform::GameObject* object = platform::GameObject::Create(name, &view->transform());
        object->AddComponent<Updater>();
        object->AddComponent<FactionComponent>()->SetFaction(faction);
        object->AddComponent<Health>()->SetMaxHealth(maxHealth);
        return *object->AddComponent<engine::Statue>();
    }

    static Health& HealthOf(Entity& entity) { return *entity.gameObject().GetComponent<Health>(); }

    std::shared_ptr<game::NullConfigManager> config = std::make_shared<game::NullConfigManager>();
    testsupport::RecordingAudioManager audio;
    std::vector<std::string> calls;
    bool enemyCanBuy = true;
    bool allyArmyFull = false;
    // Declared last so that it is destroyed first, while the list and flags its callbacks use
    // still exist.
    std::unique_ptr<DefaultLevelManager> level;
};

}  // namespace engine::test
