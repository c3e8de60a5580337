#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/Mining.h"
#include "engine/behavior/MiningTowerBehaviors.h"
#include "engine/combat/CombatComponents.h"
#include "engine/combat/CombatTestSupport.h"
#include "engine/combat/HasBody.h"
#include "engine/combat/WeaponComponents.h"
#include "engine/components/GoldComponents.h"
#include "engine/components/Move.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/components/UnitComponents.h"
#include "engine/entities/Base.h"
#include "engine/entities/FieldEntities.h"
#include "engine/entities/Mine.h"
#include "engine/entities/Miner.h"
#include "engine/entities/RearArea.h"
#include "engine/manager/DefaultControlManager.h"
#include "engine/manager/DefaultGoldManager.h"
#include "engine/world/BehaviorActivity.h"
#include "engine/world/CollisionDetector.h"
#include "engine/world/EntityLookups.h"
#include "engine/world/HasBehavior.h"
#include "engine/world/UpdateActivity.h"
#include "engine/world/WorldComponents.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PresentationComponents.h"
#include "platform/resources/PlatformComponents.h"
#include "platform/resources/Resources.h"

namespace engine::fieldtest {

inline constexpr float kStep = 0.016666668f;

using test::Income;

// A battle world as the assembly builds it for miners, towers and statues: both control
// managers, a gold manager that records every income, faction and fight managers, recorded
// sounds, and the update and behaviour activities in the battle's order.
class FieldTest : public ::testing::Test, protected test::EntityLookups {
protected:
    FieldTest()
        : view(platform::GameObject::Create("View")),
          world(view, nullptr, Callbacks(), nullptr, nullptr, nullptr, true),
          allies(world, FactionType::Ally),
          enemies(world, FactionType::Enemy) {
        game::ServiceLocator::Clear();
        game::ServiceLocator::Register<game::AudioManager>(audio);
        game::ServiceLocator::Register<game::StoreManager>(store);
        platform::Random::InitState(99);
        world.SetControlManager(&allyControl);
        world.SetEnemyControlManager(&enemyControl);
        world.SetGoldManager(&gold);
        world.SetAllyManager(&allies);
        world.SetEnemyManager(&enemies);
        world.SetPrepairManager(&prepair);
        world.SetFightManager(&fight);
        world.AddActivity(std::make_unique<UpdateActivity>(world));
        world.AddActivity(std::make_unique<BehaviorActivity>(world, kStep));
    }
    ~FieldTest() override { game::ServiceLocator::Clear(); }

    // Every component class known to templates, and the combat tests' templates (the arrow
    // and the laser ray) as the resources.
    void UseTemplates() {
        platform::RegisterPlatformComponents();
        platform::RegisterPresentationComponents();
        RegisterWorldComponents();
        RegisterCombatComponents();
        RegisterWeaponComponents();
        RegisterUnitComponents();
        RegisterFieldEntities();
        RegisterMiningTowerBehaviors();
        RegisterGoldComponents();
        engine.resources().SetRoot(std::filesystem::path(WONDERWAR_SOURCE_ASSETS).parent_path() /
                                   "tests/engine/combat/data");
    }

    TowerCallback Callbacks() {
        TowerCallback callbacks;
        callbacks.DeactiveArcherTower = [this](FactionType side) { deactivated.push_back(side); };
        callbacks.ByPassTheBaseWhenRetreat = [this](Entity& entity, FactionType side) { bypassed.emplace_back(&entity, side); };
        return callbacks;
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
        auto* health = object.AddComponent<Health>();
        health->SetMaxHealth(50.0f);
        auto* receiver = object.AddComponent<DamageReceiver>();
        auto* faction = object.GetComponent<FactionComponent>();
        faction->SetHealth(health);
        faction->SetDamageReceiver(receiver);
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
        platform::GameObject* object = platform::GameObject::Create(name, &view->transform());
        object->transform().SetLocalPosition(position);
        object->AddComponent<platform::Rigidbody2D>()->SetBodyType(platform::RigidbodyType2D::Static);
        auto* box = object->AddComponent<platform::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        object->AddComponent<Updater>();
        E* entity = object->AddComponent<E>();
        EXPECT_TRUE(world.AddEntity(*entity));
        return *entity;
    }

    Mine& AddMine(platform::Vector3 position, std::int32_t gold, std::int32_t maxMiners = 3) {
        Mine& mine = AddArea<Mine>("Mine", position, {1.0f, 1.0f});
        mine.SetMaxGold(gold);
        mine.SetMaxMiner(maxMiners);
        return mine;
    }

    static platform::BehaviorTree& GiveTree(Entity& entity, const std::string& text) {
        platform::GameObject& object = entity.gameObject();
        auto* tree = object.AddComponent<platform::BehaviorTree>();
        tree->SetAsset(platform::BehaviorTreeAsset::Parse(text, "test tree"));
        object.AddComponent<HasBehavior>();
        return *tree;
    }

    // One frame of the engine (physics, contacts, timers) and one battle step.
    void Frame() {
        engine.Frame(kStep);
        world.Step(kStep);
    }

    static platform::Animator& AnimatorOf(Entity& entity) {
        return *entity.gameObject().transform().Find("Body/Sprite")->gameObject().GetComponent<platform::Animator>();
    }
    int SoundsOf(game::Audio cue) const { return audio->Count(cue); }

    platform::Engine engine;
    std::shared_ptr<combattest::RecordingAudioManager> audio = std::make_shared<combattest::RecordingAudioManager>();
    std::shared_ptr<combattest::FixedStoreManager> store = std::make_shared<combattest::FixedStoreManager>();
    std::vector<FactionType> deactivated;
    std::vector<std::pair<Entity*, FactionType>> bypassed;
    std::vector<Income> incomes;
    platform::GameObject* view;
    DefaultEntityManager world;
    DefaultControlManager allyControl;
    DefaultControlManager enemyControl;
    DefaultGoldManager gold{[this](FactionType side, std::int32_t amount) { incomes.push_back({side, amount}); }, {0, 0}};
    DefaultFactionManager allies;
    DefaultFactionManager enemies;
    DefaultFightManager prepair{SoldierState::Prepair};
    DefaultFightManager fight{SoldierState::Fight};
};

}  // namespace engine::fieldtest
