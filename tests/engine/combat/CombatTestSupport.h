#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "support/RecordingAudioManager.h"

#include "engine/combat/DamageReceiver.h"
#include "engine/combat/DefaultFactionManager.h"
#include "engine/combat/DefaultFightManager.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/combat/HealthBar.h"
#include "engine/entities/Soldier.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/world/Updater.h"
#include "game/services/AudioManager.h"
#include "game/services/ServiceLocator.h"
#include "game/services/StoreManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"

namespace engine::combattest {

using testsupport::PlayedSound;
using testsupport::RecordingAudioManager;

class Sword final : public Soldier {
    ENGINE_ENTITY_CLASS(Sword, Soldier)

public:
    void AnimationFall() override { ++falls; }
    int falls = 0;
};

class Statue final : public Entity {
    ENGINE_ENTITY_CLASS(Statue, Entity)
};

class Miner final : public Entity {
    ENGINE_ENTITY_CLASS(Miner, Entity)
};

class Arrow final : public Entity {
    ENGINE_ENTITY_CLASS(Arrow, Entity)
};



// Only the damage bonus matters to the battle.
class FixedStoreManager final : public game::StoreManager {
public:
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    std::int32_t Coins() const override { return 0; }
    void SetCoins(std::int32_t) override {}
    std::int32_t Gems() const override { return 0; }
    void SetGems(std::int32_t) override {}
    std::int32_t BonusDamage() const override { return bonusDamage; }
    void SetBonusDamage(std::int32_t value) override { bonusDamage = value; }
    bool NoAds() const override { return false; }
    void SetNoAds(bool) override {}
    bool IsHadRating() const override { return false; }
    void SetIsHadRating(bool) override {}
    const game::ElementShop& GetGemsPackage(std::int32_t) const override { throw std::out_of_range("no shop"); }
    const game::ElementShop& GetCoinsPackage(std::int32_t) const override { throw std::out_of_range("no shop"); }
    void SetOnGemChanged(game::StoreDialog, ChangeCallback) override {}
    void SetOnCoinsChanged(game::StoreDialog, ChangeCallback) override {}
    void RemoveOnGemsChanged(game::StoreDialog) override {}
    void RemoveOnCoinsChanged(game::StoreDialog) override {}

    std::int32_t bonusDamage = 0;
};

// A fresh engine, a cached world with both sides' faction managers and both fight managers,
// and audio and store services that record or answer fixed values.
class CombatTest : public ::testing::Test {
protected:
    CombatTest()
        : view(platform::GameObject::Create("View")),
          world(view, nullptr, {}, nullptr, nullptr, nullptr, true),
          allies(world, FactionType::Ally),
          enemies(world, FactionType::Enemy) {
        game::ServiceLocator::Clear();
        game::ServiceLocator::Register<game::AudioManager>(audio);
        game::ServiceLocator::Register<game::StoreManager>(store);
        world.SetAllyManager(&allies);
        world.SetEnemyManager(&enemies);
        world.SetPrepairManager(&prepair);
        world.SetFightManager(&fight);
        platform::Random::InitState(7);
    }
    ~CombatTest() override { game::ServiceLocator::Clear(); }

    // An entity of class E under the battle root at `position`, with an Updater, a faction
    // component, health with a bar and a receiver, linked as a provider links them. Not
    // registered. `addFirst` adds components that the receiver looks for when it is created.
    template <class E>
    E& Make(const std::string& name, FactionType faction, platform::Vector3 position = {}, float maxHealth = 100.0f,
            const std::function<void(platform::GameObject&)>& addFirst = {}) {
        platform::GameObject* object = platform::GameObject::Create(name, &view->transform());
        object->transform().SetLocalPosition(position);
        E* entity = object->AddComponent<E>();
        entity->SetType(TypeOf<E>(faction));
        object->AddComponent<Updater>();
        auto* factionComponent = object->AddComponent<FactionComponent>();
        factionComponent->SetFaction(faction);
        platform::GameObject* bar = platform::GameObject::Create("HealthBar", &object->transform());
        auto* health = object->AddComponent<Health>();
        health->SetBar(bar->AddComponent<HealthBar>());
        health->SetMaxHealth(maxHealth);
        if (addFirst) addFirst(*object);
        auto* receiver = object->AddComponent<DamageReceiver>();
        factionComponent->SetReceiver(ReceiverTypeOf(entity->Type()).value_or(ReceiverType::NotReceiver));
        factionComponent->SetDamageReceiver(receiver);
        factionComponent->SetHealth(health);
        // As a soldier's owner wires them.
        receiver->SetOnTakeDamage([health](Entity&, float amount) { health->TakeDamage(amount); });
        receiver->SetOnGiveHealth([health](Entity&, float amount) { health->GiveHealth(amount); });
        return *entity;
    }

    template <class E>
    E& Spawn(const std::string& name, FactionType faction, platform::Vector3 position = {}, float maxHealth = 100.0f,
             const std::function<void(platform::GameObject&)>& addFirst = {}) {
        E& entity = Make<E>(name, faction, position, maxHealth, addFirst);
        EXPECT_TRUE(world.AddEntity(entity));
        return entity;
    }

    template <class E>
    static EntityType TypeOf(FactionType faction) {
        if constexpr (std::is_same_v<E, Statue>) return EntityType::Statue;
        if constexpr (std::is_same_v<E, Arrow>) return EntityType::Unknown;
        if constexpr (std::is_same_v<E, Miner>) return faction == FactionType::Enemy ? EntityType::MinerEnemy : EntityType::Miner;
        return faction == FactionType::Enemy ? EntityType::SwordEnemy : EntityType::Sword;
    }

    template <class C>
    static C& Get(Entity& entity) {
        C* component = entity.gameObject().GetComponent<C>();
        EXPECT_NE(component, nullptr);
        return *component;
    }

    platform::Engine engine;
    std::shared_ptr<RecordingAudioManager> audio = std::make_shared<RecordingAudioManager>();
    std::shared_ptr<FixedStoreManager> store = std::make_shared<FixedStoreManager>();
    platform::GameObject* view;
    DefaultEntityManager world;
    DefaultFactionManager allies;
    DefaultFactionManager enemies;
    DefaultFightManager prepair{SoldierState::Prepair};
    DefaultFightManager fight{SoldierState::Fight};
};

}  // namespace engine::combattest
