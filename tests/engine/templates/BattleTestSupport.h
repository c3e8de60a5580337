#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/BehaviorComponents.h"
#include "engine/behavior/Mining.h"
#include "engine/behavior/Soldiering.h"
#include "engine/behavior/MiningListener.h"
#include "engine/behavior/MiningTowerBehaviors.h"
#include "engine/behavior/SoldierListener.h"
#include "engine/behavior/TowerListener.h"
#include "engine/combat/CombatComponents.h"
#include "engine/combat/DamageListener.h"
#include "engine/combat/EncounterListener.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/WeaponComponents.h"
#include "engine/components/GoldComponents.h"
#include "engine/components/KillTriggerComponents.h"
#include "engine/components/UnitComponents.h"
#include "engine/entities/FieldEntities.h"
#include "engine/entities/Miner.h"
#include "engine/entities/Soldier.h"
#include "engine/entities/SoldierEntities.h"
#include "engine/manager/DefaultMineManager.h"
#include "engine/manager/DefaultPositionManager.h"
#include "engine/strategy/CreatorConfig.h"
#include "engine/strategy/EntityProvider.h"
#include "engine/strategy/ProductionComponents.h"
#include "engine/strategy/StrategyComponents.h"
#include "engine/world/BattleComponents.h"
#include "engine/world/BattleWorldTestSupport.h"
#include "engine/world/WorldComponents.h"
#include "services/ConfigDocument.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/PlatformComponents.h"
#include "platform/resources/Resources.h"

namespace engine::templatetest {

using test::Income;
using test::kStep;

// Frames in one second of battle.
inline constexpr int kSecond = 60;

// Every component class that the shipping templates may name.
inline void RegisterAllComponents() { RegisterBattleComponents(); }

// First among the battle's bases, so that it hears the whole world assembled and taken down.
struct CapturedLogs {
    platform::ScopedLogCapture logs;
};

// A battle over the shipping assets, assembled as the battle view assembles one: the world with
// its managers, the five contact listeners and the four step activities in the battle's order,
// units made by their providers from the shipping "entity_creator" numbers, and a driver that
// runs one battle step inside each engine frame, after physics and before tweens and timers.
//
// The field runs along x with the Ally base line at x = 0 and the Enemy one at x = 30.
class BattleTest : protected CapturedLogs, public test::BattleWorldTest {
protected:
    static constexpr float kAllyBaseX = 0.0f;
    static constexpr float kEnemyBaseX = 30.0f;

    BattleTest()
        : BattleWorldTest(2024, FieldLines{{"Center", (kAllyBaseX + kEnemyBaseX) * 0.5f},
                                           {"BasePoint", kAllyBaseX},
                                           {"EnemyBasePoint", kEnemyBaseX}},
                          Parts{.commands = true, .gold = true, .level = true}),
          creators(LoadCreators()) {
        RegisterAllComponents();
        platform::Physics2D::SetGravity({0.0f, -10.0f});

        level.create = [this](EntityType kind, FactionType side, std::optional<platform::Vector3> at) {
            return &Create(kind, side, at.value_or(platform::Vector3{}));
        };
        Battle::AddContactListeners(world);
        AddBattleActivities();
        StepInsideFrames();
    }

    // Whatever a test did, the shipping data must not have made anything fail: a state that a
    // unit plays and its animator lacks, a tree task that failed, a ghost that could not be made.
    void TearDown() override { EXPECT_EQ(logs.sink().texts("error"), std::vector<std::string>{}); }

    // A unit of `kind` made by its provider for `side`, placed at `position` and registered;
    // `prepare` sees it first, as the battle sets a unit up before it joins. A soldier's
    // formation place is where it is put, so a defending unit holds its ground.
    Entity& Create(EntityType kind, FactionType side, platform::Vector3 position,
                   const std::function<void(Entity&)>& prepare = {}) {
        EntityProvider& provider = ProviderOf(kind);
        Entity* unit = provider.CreateInstance(world, side, creators.GetEntityCreator(kind));
        platform::Transform& at = unit->transform();
        at.SetParent(&view->transform(), false);
        at.SetLocalPosition(position);
        if (auto* soldier = dynamic_cast<Soldier*>(unit)) soldier->SetDefensePosition(position);
        if (auto* miner = dynamic_cast<Miner*>(unit)) {
            auto& mining = Get<Mining>(*miner);
            mining.SetBagGolds(creators.Mine().BagGold());
            mining.SetGoldsEachDig(creators.Mine().GoldEachDig());
            mining.SetTimeForEachDig(creators.Mine().TimeForEachDig());
        }
        if (prepare) prepare(*unit);
        if (formation_ && side == FactionType::Ally && dynamic_cast<Soldier*>(unit)) formation_->AddNewSoldier(*unit);
        EXPECT_TRUE(world.AddEntity(*unit));
        return *unit;
    }

    // From now on ally soldiers join a formation based at `base`, as the battle places them.
    void UseFormation(platform::Vector3 base) {
        formation_ = std::make_unique<DefaultPositionManager>(FactionType::Ally, base);
        world.Managers().position = formation_.get();
    }

    // A copy of the field template at `path` under the battle root, registered.
    template <class E>
    E& Place(std::string_view path, platform::Vector3 position) {
        platform::GameObject* object =
            platform::Instantiate(*engine.resources().LoadPrefab(path), &view->transform());
        object->transform().SetLocalPosition(position);
        E* entity = object->GetComponent<E>();
        EXPECT_NE(entity, nullptr) << path << " carries no " << typeid(E).name();
        if (entity) {
            EXPECT_TRUE(world.AddEntity(*entity));
        }
        return *entity;
    }

    static SoldierState StateOf(Entity& unit) { return Get<Soldiering>(unit).State(); }

    CreatorConfig creators;

private:
    CreatorConfig LoadCreators() {
        const game::ConfigDocument document("entity_creator", engine.resources().LoadText("Configs/entity_creator"));
        return CreatorConfig::Parse(document);
    }

    EntityProvider& ProviderOf(EntityType kind) {
        for (auto& [k, provider] : providers_) {
            if (k == kind) return *provider;
        }
        providers_.emplace_back(kind, std::make_unique<EntityProvider>(kind));
        return *providers_.back().second;
    }

    std::vector<std::pair<EntityType, std::unique_ptr<EntityProvider>>> providers_;
    std::unique_ptr<DefaultPositionManager> formation_;
};

}  // namespace engine::templatetest
