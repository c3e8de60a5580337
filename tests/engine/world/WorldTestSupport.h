#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/FactionComponent.h"
#include "engine/combat/IFightManager.h"
#include "engine/components/KillTrigger.h"
#include "engine/entities/Soldier.h"
#include "engine/manager/ILevelManager.h"
#include "engine/manager/ILevelManagerDouble.h"
#include "engine/manager/IPositionManager.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/world/IActivity.h"
#include "engine/world/Updater.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine::test {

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
