#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/behavior/Mining.h"
#include "engine/behavior/MiningTowerBehaviors.h"
#include "engine/combat/CombatTestSupport.h"
#include "engine/combat/HasBody.h"
#include "engine/components/GoldComponents.h"
#include "engine/components/Move.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/entities/Base.h"
#include "engine/entities/FieldEntities.h"
#include "engine/entities/Mine.h"
#include "engine/entities/Miner.h"
#include "engine/entities/RearArea.h"
#include "engine/world/BattleWorldTestSupport.h"
#include "engine/world/BehaviorActivity.h"
#include "engine/world/CollisionDetector.h"
#include "engine/world/UpdateActivity.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ParticleSystem.h"

namespace engine::fieldtest {

using test::AttachTree;
using test::Income;
using test::kStep;

// A battle world as the assembly builds it for miners, towers and statues: both control
// managers, a gold manager that records every income, and the update and behaviour activities
// in the battle's order.
class FieldTest : public test::BattleWorldTest {
protected:
    FieldTest() : BattleWorldTest(99, std::nullopt, Parts{.commands = true, .gold = true}) {
        world.AddActivity(std::make_unique<UpdateActivity>(world));
        world.AddActivity(std::make_unique<BehaviorActivity>(world, kStep));
    }

    // Every component class known to templates, and the combat tests' templates (the arrow
    // and the laser ray) as the resources.
    void UseTemplates() {
        test::RegisterUnitTemplateComponents();
        RegisterFieldEntities();
        RegisterMiningTowerBehaviors();
        RegisterGoldComponents();
        test::UseTestData(engine, "combat");
    }

    // A dynamic, weightless unit body with a trigger box, a detector and the components every
    // unit carries, under the battle root. `addLast` adds the unit's own components.
    platform::GameObject& MakeUnitObject(const std::string& name, FactionType side, platform::Vector3 position,
                                         ReceiverType receiver) {
        platform::GameObject* object = platform::GameObject::Create(name, &view->transform());
        object->transform().SetLocalPosition(position);
        auto* body = object->AddComponent<platform::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetFixedRotation(true);
        auto* box = object->AddComponent<platform::BoxCollider2D>();
        box->SetSize({0.6f, 1.0f});
        box->SetIsTrigger(true);
        object->AddComponent<Updater>();
        auto* faction = object->AddComponent<FactionComponent>();
        faction->SetFaction(side);
        faction->SetReceiver(receiver);
        platform::GameObject* visual = platform::GameObject::Create("Body", &object->transform());
        platform::GameObject* sprite = platform::GameObject::Create("Sprite", &visual->transform());
        sprite->AddComponent<platform::Animator>()->SetRuntimeController(UnitController());
        object->AddComponent<HasBody>()->SetBody(platform::Ref<platform::Transform>(&visual->transform()));
        object->AddComponent<SkeletalAnimation>();
        object->AddComponent<Move>();
        object->AddComponent<CollisionDetector>();
        return *object;
    }

    // Every state that miners and towers play.
    static std::shared_ptr<const platform::AnimatorController> UnitController() {
        auto controller = std::make_shared<platform::AnimatorController>("Animators/TestUnit");
        for (const char* state : {"Idle", "Walk", "Moving", "Attack", "Mining", "BringGold"}) {
            controller->AddState(state, platform::AnimatorState{{std::string("Textures/Test/") + state}, 12.0f, true});
        }
        return controller;
    }

    // Not registered; bag and dig values as unit production sets them.
    Miner& MakeMiner(const std::string& name, FactionType side = FactionType::Ally, platform::Vector3 position = {},
                     std::int32_t bag = 10, std::int32_t eachDig = 3, float timeForEachDig = 1.0f) {
        platform::GameObject& object = MakeUnitObject(name, side, position, ReceiverType::Other);
        AddHealth(object, 50.0f);
        Miner* miner = object.AddComponent<Miner>();
        miner->SetType(side == FactionType::Ally ? EntityType::Miner : EntityType::MinerEnemy);
        auto* mining = object.AddComponent<Mining>();
        mining->SetBagGolds(bag);
        mining->SetGoldsEachDig(eachDig);
        mining->SetTimeForEachDig(timeForEachDig);
        mining->SetSpeedEffect(platform::GameObject::Create("SpeedEffect", &object.transform())->AddComponent<platform::ParticleSystem>());
        return *miner;
    }

    Miner& SpawnMiner(const std::string& name, FactionType side = FactionType::Ally, platform::Vector3 position = {}) {
        Miner& miner = MakeMiner(name, side, position);
        EXPECT_TRUE(world.AddEntity(miner));
        return miner;
    }

    // A static trigger of class E, registered.
    template <class E>
    E& AddArea(const std::string& name, platform::Vector3 position, platform::Vector2 size = {1.0f, 6.0f}) {
        E* entity = StaticTrigger(name, position, size).AddComponent<E>();
        EXPECT_TRUE(world.AddEntity(*entity));
        return *entity;
    }

    Mine& AddMine(platform::Vector3 position, std::int32_t gold, std::int32_t maxMiners = 3) {
        Mine& mine = AddArea<Mine>("Mine", position, {1.0f, 1.0f});
        mine.SetMaxGold(gold);
        mine.SetMaxMiner(maxMiners);
        return mine;
    }
};

}  // namespace engine::fieldtest
