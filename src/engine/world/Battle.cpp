/*
 * Builds a battle in one constructor: the world gets its services first, then the activities and
 * listeners, then each manager the setup asks for, whose raw pointer is written to the matching
 * world slot as soon as it is made. The battle owns the managers through its members, while
 * components reach them through the world's slots. The order of the blocks matters, because a
 * manager made later can read only the slots already filled. Once built, frame time enters through
 * the driver, which steps the world.
 */
#include "engine/world/Battle.h"

#include <utility>

#include "engine/behavior/MiningListener.h"
#include "engine/behavior/SoldierListener.h"
#include "engine/behavior/TowerListener.h"
#include "engine/combat/DamageListener.h"
#include "engine/combat/DefaultFactionManager.h"
#include "engine/combat/DefaultFightManager.h"
#include "engine/combat/EncounterListener.h"
#include "engine/manager/DefaultControlManager.h"
#include "engine/manager/DefaultGoldManager.h"
#include "engine/manager/DefaultLevelManager.h"
#include "engine/manager/DefaultMineManager.h"
#include "engine/manager/DefaultPositionManager.h"
#include "engine/manager/KillBookkeeping.h"
#include "engine/manager/TowerPositionManager.h"
#include "engine/strategy/DefaultBoosterManager.h"
#include "engine/strategy/DefaultSkillManager.h"
#include "engine/world/BehaviorActivity.h"
#include "engine/world/DestructionActivity.h"
#include "engine/world/FightingActivity.h"
#include "engine/world/UpdateActivity.h"

namespace engine {

// The world runs its activities from the last added to the first, so this list reads backwards:
// fighting comes first in a step and destruction last. A new activity must be inserted with that
// in mind.
void Battle::AddStepActivities(DefaultEntityManager& world) {
    world.AddActivity(std::make_unique<DestructionActivity>(world));
    world.AddActivity(std::make_unique<UpdateActivity>(world));
    // The trees' tick length is the driver's own constant, so changing the step changes both.
    world.AddActivity(std::make_unique<BehaviorActivity>(world, FixedStepDriver::kStep));
    world.AddActivity(std::make_unique<FightingActivity>(world));
}

// Contacts are also reported from the last listener to the first: the tower listener hears of a
// contact first and the encounter listener last.
void Battle::AddContactListeners(DefaultEntityManager& world) {
    world.AddListener(std::make_unique<EncounterListener>());
    world.AddListener(std::make_unique<MiningListener>());
    world.AddListener(std::make_unique<SoldierListener>());
    world.AddListener(std::make_unique<DamageListener>());
    world.AddListener(std::make_unique<TowerListener>());
}

// The setup is taken by value so that its callbacks can be moved into the world and the managers.
// The world is given no physics world and has its type cache switched on.
Battle::Battle(BattleSetup setup, const BattleServices& services)
    : world_(setup.view, nullptr, std::move(setup.towerCallback), setup.centerPoint, setup.leftBasePoint,
             setup.rightBasePoint, true),
      driver_(world_) {
    world_.Services() = services;
    world_.AddDestroyListener(std::make_unique<KillBookkeeping>());
    if (setup.stepsAndContacts) {
        AddStepActivities(world_);
        AddContactListeners(world_);
    }

    BattleManagers& slots = world_.Managers();
    if (setup.commands) {
        control_ = std::make_unique<DefaultControlManager>();
        enemyControl_ = std::make_unique<DefaultControlManager>();
        slots.control = control_.get();
        slots.enemyControl = enemyControl_.get();
    }
    if (setup.gold) {
        gold_ = std::make_unique<DefaultGoldManager>(std::move(setup.gold->callback), setup.gold->golds);
        slots.gold = gold_.get();
    }
    // A level in the setup wins over `levelManager`, which is then ignored. With neither, the slot
    // stays null and the world's step skips the level update.
    if (setup.level) {
        level_ = std::make_unique<DefaultLevelManager>(world_, std::move(setup.level->callback), setup.level->number);
        slots.level = level_.get();
    } else {
        slots.level = setup.levelManager;
    }
    if (setup.formations) {
        position_ = std::make_unique<DefaultPositionManager>(FactionType::Ally, setup.formations->defense);
        enemyPosition_ = std::make_unique<DefaultPositionManager>(FactionType::Enemy, setup.formations->enemyDefense);
        slots.position = position_.get();
        slots.enemyPosition = enemyPosition_.get();
        towerPosition_ = std::make_unique<TowerPositionManager>(setup.formations->tower);
        enemyTowerPosition_ = std::make_unique<TowerPositionManager>(setup.formations->enemyTower);
        slots.towerPosition = towerPosition_.get();
        slots.enemyTowerPosition = enemyTowerPosition_.get();
    }
    // These four are made whatever the setup says, because Allies(), Enemies(), Prepair() and
    // Fight() dereference them without a check.
    ally_ = std::make_unique<DefaultFactionManager>(world_, FactionType::Ally);
    enemy_ = std::make_unique<DefaultFactionManager>(world_, FactionType::Enemy);
    slots.ally = ally_.get();
    slots.enemy = enemy_.get();
    prepair_ = std::make_unique<DefaultFightManager>(SoldierState::Prepair);
    fight_ = std::make_unique<DefaultFightManager>(SoldierState::Fight);
    slots.prepair = prepair_.get();
    slots.fight = fight_.get();
    if (setup.skills) {
        skills_ = std::make_unique<DefaultSkillManager>(world_);
        slots.skill = skills_.get();
    }

    if (setup.placeEntities) setup.placeEntities(world_);
    if (setup.mines) {
        mines_ = std::make_unique<DefaultMineManager>(world_);
        slots.mine = mines_.get();
    }
    // The callback doubles as the switch: an empty function means no booster manager.
    if (setup.boosters) {
        boosters_ = std::make_unique<DefaultBoosterManager>(world_, std::move(setup.boosters));
        slots.booster = boosters_.get();
    }
}

// Defined here because the header only forward-declares the managers, and unique_ptr needs their
// full types to delete them.
Battle::~Battle() = default;

// Anything other than Ally selects the enemy side. The result is null when the setup had no
// formations.
DefaultPositionManager* Battle::Formation(FactionType factionType) const {
    return (factionType == FactionType::Ally ? position_ : enemyPosition_).get();
}

TowerPositionManager* Battle::TowerPlaces(FactionType factionType) const {
    return (factionType == FactionType::Ally ? towerPosition_ : enemyTowerPosition_).get();
}

}  // namespace engine
