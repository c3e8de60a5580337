#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/CombatComponents.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/IFightManager.h"
#include "engine/combat/WeaponComponents.h"
#include "engine/components/KillTrigger.h"
#include "engine/components/UnitComponents.h"
#include "engine/entities/Soldier.h"
#include "engine/manager/ILevelManager.h"
#include "engine/manager/ILevelManagerDouble.h"
#include "engine/manager/IPositionManager.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/world/FixedStepDriver.h"
#include "engine/world/HasBehavior.h"
#include "engine/world/IActivity.h"
#include "engine/world/Updater.h"
#include "engine/world/WorldComponents.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/PlatformComponents.h"
#include "platform/resources/Resources.h"

namespace engine::test {

inline constexpr float kStep = FixedStepDriver::kStep;

// The engine's resources from tests/engine/<folder>/data, the templates that folder's tests build.
inline void UseTestData(platform::Engine& engine, std::string_view folder) {
    engine.resources().SetRoot(platform::Resources::SourceAssets().parent_path() / "tests/engine" / folder /
                               "data");
}

// Every component class that a unit's template names, before what a unit of one kind adds.
inline void RegisterUnitTemplateComponents() {
    platform::RegisterPlatformComponents();
    RegisterWorldComponents();
    RegisterCombatComponents();
    RegisterWeaponComponents();
    RegisterUnitComponents();
}

// A tree parsed from `text` on the entity, which the world's behaviour activity then ticks.
inline platform::BehaviorTree& AttachTree(Entity& entity, std::string_view text) {
    platform::GameObject& object = entity.gameObject();
    auto* tree = object.AddComponent<platform::BehaviorTree>();
    tree->SetAsset(platform::BehaviorTreeAsset::Parse(text, "test tree"));
    object.AddComponent<HasBehavior>();
    return *tree;
}

class Sword final : public Soldier {
    ENGINE_ENTITY_CLASS(Sword, Soldier)
};

class Arrow final : public Entity {
    ENGINE_ENTITY_CLASS(Arrow, Entity)
};

class Statue final : public Entity {
    ENGINE_ENTITY_CLASS(Statue, Entity)
};

// Forgot to declare its base, so the world cannot tell its class.
class Undeclared final : public Soldier {};

class RecordingLevelManager final : public LevelManagerDouble {
public:
    void UpdateProcess() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void RemoveEnemy(EntityType type) override { removedEnemies.push_back(type); }
    Entity* CreateInstantNewSoldier(EntityType, FactionType, std::optional<platform::Vector3>) override {
        return nullptr;
    }

    int updates = 0;
    std::vector<EntityType> removedEnemies;
    std::function<void()> onUpdate;
};

class RecordingPositionManager final : public IPositionManager {
public:
    void AddNewSoldier(Entity& /*entity*/) override {}
    void RemoveSoldier(Entity& entity) override { removed.push_back(&entity); }
    std::vector<Entity*> removed;
};

class ScriptedFightManager final : public IFightManager {
public:
    void AddNewMatch(DamageReceiver&, DamageDealer&) override {}
    void RemoveMatch(DamageReceiver&, DamageDealer&) override {}
    std::int32_t GetNumOfDealer(const DamageReceiver&) const override { return 0; }
    void ProcessFighting() override {
        if (onProcess) onProcess();
    }
    std::function<void()> onProcess;
};

class ScriptedActivity final : public IActivity {
public:
    explicit ScriptedActivity(std::function<void(float)> run) : run_(std::move(run)) {}
    void ProcessUpdate(float delta) override { run_(delta); }

private:
    std::function<void(float)> run_;
};

class ScriptedKillTrigger final : public KillTrigger {
public:
    void Trigger() override {
        if (onTrigger) onTrigger();
    }
    std::function<void()> onTrigger;
};

// A fresh engine and a cached world over an empty battle root for every test.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() : view(platform::GameObject::Create("View")), world(view, nullptr, {}, nullptr, nullptr, nullptr, true) {}

    // An entity of class E on a new object under the battle root, with an Updater and a
    // faction component unless asked otherwise. Not registered.
    template <class E>
    E& Make(const std::string& name, FactionType faction = FactionType::Ally, bool withUpdater = true) {
        platform::GameObject* object = platform::GameObject::Create(name, &view->transform());
        E* entity = object->AddComponent<E>();
        if (withUpdater) object->AddComponent<Updater>();
        object->AddComponent<FactionComponent>()->SetFaction(faction);
        return *entity;
    }

    template <class E>
    E& Spawn(const std::string& name, FactionType faction = FactionType::Ally) {
        E& entity = Make<E>(name, faction);
        EXPECT_TRUE(world.AddEntity(entity));
        return entity;
    }

    static Updater& UpdaterOf(Entity& entity) { return *entity.gameObject().GetComponent<Updater>(); }

    platform::Engine engine;
    platform::GameObject* view;
    DefaultEntityManager world;
};

}  // namespace engine::test
