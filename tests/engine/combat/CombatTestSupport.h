#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "support/RecordingAudioManager.h"

#include "engine/combat/DamageReceiver.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/combat/HealthBar.h"
#include "engine/entities/Soldier.h"
#include "engine/world/BattleWorldTestSupport.h"
#include "engine/world/Updater.h"
#include "platform/core/GameObject.h"

namespace engine::combattest {

using test::FixedStoreManager;
using testsupport::PlayedSound;
using testsupport::RecordingAudioManager;

class Sword final : public Soldier {
    ENGINE_ENTITY_CLASS(Sword, Soldier)

public:
    // Counts the falls asked for, so that a test can tell a blow that knocks down from one that
    // just hurts.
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

// The battle world with nothing added unless `parts` asks: no commands, gold, level,
// activities or listeners.
class CombatTest : public test::BattleWorldTest {
protected:
    explicit CombatTest(Parts parts = {}) : BattleWorldTest(7, std::nullopt, parts) {}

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
        // An entity type that maps to no receiver kind gives an empty optional, which becomes
        // NotReceiver here.
        factionComponent->SetReceiver(ReceiverTypeOf(entity->Type()).value_or(ReceiverType::NotReceiver));
        factionComponent->SetDamageReceiver(receiver);
        factionComponent->SetHealth(health);
        // As a soldier's owner wires them.
        receiver->SetOnTakeDamage([health](Entity&, float amount) { health->TakeDamage(amount); });
        // Both callbacks keep a plain pointer to Health and work on that component whatever entity
        // is passed in, so the receiver must not call them after Health has been destroyed.
        receiver->SetOnGiveHealth([health](Entity&, float amount) { health->GiveHealth(amount); });
        return *entity;
    }

    template <class E>
    E& Spawn(const std::string& name, FactionType faction, platform::Vector3 position = {}, float maxHealth = 100.0f,
             const std::function<void(platform::GameObject&)>& addFirst = {}) {
        E& entity = Make<E>(name, faction, position, maxHealth, addFirst);
        // A refused registration is recorded as a failure, but the entity is still returned,
        // because a function that returns a reference can't stop the test with an ASSERT.
        EXPECT_TRUE(world.AddEntity(entity));
        return entity;
    }

    template <class E>
    static EntityType TypeOf(FactionType faction) {
        // The first matching return wins, and a class not named here falls through to the sword
        // types. A statue has the same type on both sides, while miners and swords have one for
        // each side.
        if constexpr (std::is_same_v<E, Statue>) return EntityType::Statue;
        if constexpr (std::is_same_v<E, Arrow>) return EntityType::Unknown;
        if constexpr (std::is_same_v<E, Miner>) return faction == FactionType::Enemy ? EntityType::MinerEnemy : EntityType::Miner;
        return faction == FactionType::Enemy ? EntityType::SwordEnemy : EntityType::Sword;
    }
};

}  // namespace engine::combattest
