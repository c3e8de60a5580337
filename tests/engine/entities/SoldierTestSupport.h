#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/BehaviorComponents.h"
#include "engine/behavior/SoldierListener.h"
#include "engine/behavior/Soldiering.h"
#include "engine/combat/CombatComponents.h"
#include "engine/combat/CombatTestSupport.h"
#include "engine/combat/DamageListener.h"
#include "engine/combat/EncounterListener.h"
#include "engine/combat/WeaponComponents.h"
#include "engine/components/Move.h"
#include "engine/components/UnitComponents.h"
#include "engine/entities/Base.h"
#include "engine/entities/FieldEntities.h"
#include "engine/entities/RearArea.h"
#include "engine/entities/Soldier.h"
#include "engine/entities/SoldierEntities.h"
#include "engine/entities/Statue.h"
#include "engine/manager/DefaultControlManager.h"
#include "engine/manager/ILevelManagerDouble.h"
#include "engine/world/BehaviorActivity.h"
#include "engine/world/DestructionActivity.h"
#include "engine/world/EntityLookups.h"
#include "engine/world/FightingActivity.h"
#include "engine/world/UpdateActivity.h"
#include "engine/world/WorldComponents.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/PresentationComponents.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/PlatformComponents.h"
#include "platform/resources/Resources.h"

namespace engine::soldiertest {

inline constexpr float kStep = 0.016666668f;

// Makes the units it is asked for from the test templates, as the battle's instant units.
class UnitLevelManager final : public test::LevelManagerDouble {
public:
    Entity* CreateInstantNewSoldier(EntityType type, FactionType faction,
                                    std::optional<platform::Vector3> position) override {
        ++requests;
        return create ? create(type, faction, position.value_or(platform::Vector3{})) : nullptr;
    }

    std::function<Entity*(EntityType, FactionType, platform::Vector3)> create;
    int requests = 0;
};

// A battle world as the assembly builds it: its four activities and the contact listeners of
// soldiers and projectiles in the battle's order, both sides' command, faction and fight
// managers, the field's centre (x 0) and base lines (x -8 and 8), gravity, recorded sounds,
// and the templates under tests/engine/entities/data.
class SoldierTest : public ::testing::Test, protected test::EntityLookups {
protected:
    SoldierTest()
        : view(platform::GameObject::Create("View")),
          centre(Point("Centre", 0.0f)),
          leftBase(Point("LeftBase", -8.0f)),
          rightBase(Point("RightBase", 8.0f)),
          world(view, nullptr, Callbacks(), centre, leftBase, rightBase, true),
          allies(world, FactionType::Ally),
          enemies(world, FactionType::Enemy) {
        game::ServiceLocator::Clear();
        game::ServiceLocator::Register<game::AudioManager>(audio);
        game::ServiceLocator::Register<game::StoreManager>(store);
        platform::Random::InitState(2024);
        platform::RegisterPlatformComponents();
        platform::RegisterPresentationComponents();
        RegisterWorldComponents();
        RegisterCombatComponents();
        RegisterWeaponComponents();
        RegisterUnitComponents();
        RegisterBehaviorComponents();
        RegisterFieldEntities();
        RegisterSoldierEntities();
        engine.resources().SetRoot(std::filesystem::path(WONDERWAR_SOURCE_ASSETS).parent_path() /
                                   "tests/engine/entities/data");
        platform::Physics2D::SetGravity({0.0f, -10.0f});

        world.SetControlManager(&allyControl);
        world.SetEnemyControlManager(&enemyControl);
        world.SetAllyManager(&allies);
        world.SetEnemyManager(&enemies);
        world.SetPrepairManager(&prepair);
        world.SetFightManager(&fight);
        world.SetLevelManager(&level);
        world.AddActivity(std::make_unique<DestructionActivity>(world));
        world.AddActivity(std::make_unique<UpdateActivity>(world));
        world.AddActivity(std::make_unique<BehaviorActivity>(world, kStep));
        world.AddActivity(std::make_unique<FightingActivity>(world));
        world.AddListener(std::make_unique<EncounterListener>());
        world.AddListener(std::make_unique<SoldierListener>());
        world.AddListener(std::make_unique<DamageListener>());
    }
    ~SoldierTest() override { game::ServiceLocator::Clear(); }

    // A unit of class E from the template at "Prefabs/Entities/<path>", configured as unit
    // production configures it, not registered. `type` defaults to the template's kind.
    template <class E>
    E& Make(const std::string& path, const std::string& name, FactionType side, platform::Vector3 position,
            std::optional<EntityType> type = std::nullopt) {
        platform::GameObject& original = engine.resources().LoadTemplate("Prefabs/Entities/" + path);
        platform::GameObject* object = platform::Instantiate(original, &view->transform());
        object->SetName(name);
        object->transform().SetLocalPosition(position);
        E* unit = object->GetComponent<E>();
        EXPECT_NE(unit, nullptr) << path << " carries no unit of the asked class";
        unit->SetType(type.value_or(KindOf(path, side)));
        auto* faction = object->GetComponent<FactionComponent>();
        faction->SetFaction(side);
        faction->SetDamageReceiver(object->GetComponent<DamageReceiver>());
        faction->SetHealth(object->GetComponent<Health>());
        return *unit;
    }

    template <class E>
    E& Spawn(const std::string& path, const std::string& name, FactionType side, platform::Vector3 position) {
        E& unit = Make<E>(path, name, side, position);
        EXPECT_TRUE(world.AddEntity(unit));
        return unit;
    }

    static EntityType KindOf(const std::string& path, FactionType side) {
        const bool enemy = side == FactionType::Enemy;
        if (path == "Sword") return enemy ? EntityType::SwordEnemy : EntityType::Sword;
        if (path == "Archer") return enemy ? EntityType::ArcherEnemy : EntityType::Archer;
        if (path == "Spear") return enemy ? EntityType::SpearEnemy : EntityType::Spear;
        if (path == "Wizard") return enemy ? EntityType::WizardEnemy : EntityType::Wizard;
        if (path == "Giant") return enemy ? EntityType::GiantEnemy : EntityType::Giant;
        if (path == "Minion") return EntityType::Minion;
        if (path == "Healer") return EntityType::Healer;
        if (path == "Boss") return EntityType::Boss;
        return EntityType::Unknown;
    }

    // A registered unit whose tree only checks that it lives, so that a test drives it.
    template <class E>
    E& SpawnIdle(const std::string& path, const std::string& name, FactionType side, platform::Vector3 position) {
        E& unit = Make<E>(path, name, side, position);
        UseTree(unit, kIdleTree);
        EXPECT_TRUE(world.AddEntity(unit));
        return unit;
    }

    static constexpr const char* kIdleTree = "tree(\"Root\")\n    IsAlive\n";

    // Replaces the unit's tree (the templates carry the whole soldier tree).
    static void UseTree(Entity& unit, const std::string& text) {
        unit.gameObject().GetComponent<platform::BehaviorTree>()->SetAsset(
            platform::BehaviorTreeAsset::Parse(text, "test tree"));
    }

    // A statue that takes damage, registered.
    Statue& SpawnStatue(FactionType side, platform::Vector3 position) {
        platform::GameObject* object = platform::GameObject::Create("Statue", &view->transform());
        object->transform().SetLocalPosition(position);
        object->AddComponent<Updater>();
        auto* faction = object->AddComponent<FactionComponent>();
        faction->SetFaction(side);
        faction->SetReceiver(ReceiverType::Statue);
        auto* health = object->AddComponent<Health>();
        health->SetMaxHealth(1000.0f);
        auto* receiver = object->AddComponent<DamageReceiver>();
        faction->SetHealth(health);
        faction->SetDamageReceiver(receiver);
        auto* statue = object->AddComponent<Statue>();
        EXPECT_TRUE(world.AddEntity(*statue));
        return *statue;
    }

    // A static trigger of class E for `side` (a base or a rear area), registered.
    template <class E>
    E& AddArea(const std::string& name, FactionType side, float x, float width) {
        platform::GameObject* object = platform::GameObject::Create(name, &view->transform());
        object->transform().SetLocalPosition({x, 0.0f, 0.0f});
        object->AddComponent<platform::Rigidbody2D>()->SetBodyType(platform::RigidbodyType2D::Static);
        auto* box = object->AddComponent<platform::BoxCollider2D>();
        box->SetSize({width, 8.0f});
        box->SetIsTrigger(true);
        object->AddComponent<Updater>();
        object->AddComponent<FactionComponent>()->SetFaction(side);
        E* area = object->AddComponent<E>();
        EXPECT_TRUE(world.AddEntity(*area));
        return *area;
    }

    // One frame of the engine (physics, contacts, timers), then one battle step.
    void Frame() {
        engine.Frame(kStep);
        world.Step(kStep);
    }
    // Frames until `done` holds, at most `limit`; the number of frames run, or -1.
    int FrameUntil(const std::function<bool()>& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (done()) return i;
        }
        return -1;
    }

    bool Registered(const Entity& entity) const { return IsRegistered(world, entity); }

    static void Place(Entity& entity, platform::Vector3 position) { entity.transform().SetLocalPosition(position); }
    static SoldierState StateOf(Entity& entity) { return Get<Soldiering>(entity).State(); }
    static const std::string& AnimationOf(Entity& entity) {
        return entity.transform().Find("Body/Sprite")->gameObject().GetComponent<platform::Animator>()->currentState();
    }
    int SoundsOf(game::Audio cue) const { return audio->Count(cue); }

    platform::Engine engine;
    std::shared_ptr<combattest::RecordingAudioManager> audio = std::make_shared<combattest::RecordingAudioManager>();
    std::shared_ptr<combattest::FixedStoreManager> store = std::make_shared<combattest::FixedStoreManager>();
    std::vector<std::pair<Entity*, FactionType>> bypassed;
    platform::GameObject* view;
    platform::Transform* centre;
    platform::Transform* leftBase;
    platform::Transform* rightBase;
    DefaultEntityManager world;
    DefaultControlManager allyControl;
    DefaultControlManager enemyControl;
    DefaultFactionManager allies;
    DefaultFactionManager enemies;
    DefaultFightManager prepair{SoldierState::Prepair};
    DefaultFightManager fight{SoldierState::Fight};
    UnitLevelManager level;

private:
    platform::Transform* Point(const char* name, float x) {
        platform::GameObject* point = platform::GameObject::Create(name, &view->transform());
        point->transform().SetLocalPosition({x, 0.0f, 0.0f});
        return &point->transform();
    }

    TowerCallback Callbacks() {
        TowerCallback callbacks;
        callbacks.ByPassTheBaseWhenRetreat = [this](Entity& entity, FactionType side) {
            bypassed.emplace_back(&entity, side);
        };
        return callbacks;
    }
};

}  // namespace engine::soldiertest
