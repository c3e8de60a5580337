#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/behavior/BehaviorComponents.h"
#include "engine/behavior/SoldierListener.h"
#include "engine/behavior/Soldiering.h"
#include "engine/combat/DamageListener.h"
#include "engine/combat/EncounterListener.h"
#include "engine/components/Move.h"
#include "engine/entities/Base.h"
#include "engine/entities/FieldEntities.h"
#include "engine/entities/RearArea.h"
#include "engine/entities/Soldier.h"
#include "engine/entities/SoldierEntities.h"
#include "engine/entities/Statue.h"
#include "engine/world/BattleWorldTestSupport.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/physics/Physics2D.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"

namespace engine::soldiertest {

using test::kStep;

// A battle world as the assembly builds it: its four activities and the contact listeners of
// soldiers and projectiles in the battle's order, both sides' command managers, the field's
// centre (x 0) and base lines (x -8 and 8), a level manager for instant units, gravity,
// recorded sounds, and the templates under tests/engine/entities/data.
class SoldierTest : public test::BattleWorldTest {
protected:
    SoldierTest()
        : BattleWorldTest(2024, FieldLines{{"Centre", 0.0f}, {"LeftBase", -8.0f}, {"RightBase", 8.0f}},
                          Parts{.commands = true, .level = true}) {
        test::RegisterUnitTemplateComponents();
        RegisterBehaviorComponents();
        RegisterFieldEntities();
        RegisterSoldierEntities();
        test::UseTestData(engine, "entities");
        platform::Physics2D::SetGravity({0.0f, -10.0f});

        AddBattleActivities();
        world.AddListener(std::make_unique<EncounterListener>());
        world.AddListener(std::make_unique<SoldierListener>());
        world.AddListener(std::make_unique<DamageListener>());
    }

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
        Statue& statue = MakeStatue(side, position);
        EXPECT_TRUE(world.AddEntity(statue));
        return statue;
    }

    // A static trigger of class E for `side` (a base or a rear area), registered.
    template <class E>
    E& AddArea(const std::string& name, FactionType side, float x, float width) {
        platform::GameObject& object = StaticTrigger(name, {x, 0.0f, 0.0f}, {width, 8.0f});
        object.AddComponent<FactionComponent>()->SetFaction(side);
        E* area = object.AddComponent<E>();
        EXPECT_TRUE(world.AddEntity(*area));
        return *area;
    }

    static void Place(Entity& entity, platform::Vector3 position) { entity.transform().SetLocalPosition(position); }
    static SoldierState StateOf(Entity& entity) { return Get<Soldiering>(entity).State(); }
    static const std::string& AnimationOf(Entity& entity) { return AnimatorOf(entity).currentState(); }
};

}  // namespace engine::soldiertest
