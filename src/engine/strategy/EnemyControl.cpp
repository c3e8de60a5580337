/*
 * Holds what the enemy commanders share: the mapping between unit kinds and array slots, the
 * counts of enemy units, the orders and the set-up on joining a world. SetUpOnJoin makes the
 * Updater call SetUp, and SetUpCommon then loads the level's maxima, zeroes the counts and caches
 * the level manager. During battle AddSoldier and RemoveSoldier change the counts, which the
 * derived commanders compare with the maxima. Orders go out through the level manager, while the
 * current commands are read back from the two control managers.
 */
#include "engine/strategy/EnemyControl.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/manager/IControlManager.h"
#include "engine/manager/ILevelManager.h"
#include "engine/strategy/EnemyStrategy.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/Updater.h"
#include "services/LevelStoreManager.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {

// The position in this array is the kind index, so its order has to match the strategy's number
// arrays. Reordering it would make "soldiers" and "reinforcements" refer to other kinds.
constexpr std::array<EntityType, EnemyControl::KindIndexCount> kKindIndex{
    EntityType::Miner,       EntityType::Sword,      EntityType::Archer,      EntityType::Spear,
    EntityType::Wizard,      EntityType::Giant,      EntityType::Minion,      EntityType::MinerEnemy,
    EntityType::SwordEnemy,  EntityType::ArcherEnemy, EntityType::SpearEnemy, EntityType::WizardEnemy,
    EntityType::GiantEnemy,
};

}  // namespace

EntityType EnemyControl::ConvertToEntityType(std::int32_t index) {
    if (index < 0 || index >= KindIndexCount) {
        throw std::out_of_range(fmt::format("EnemyControl: no unit kind has the index {}", index));
    }
    return kKindIndex[static_cast<std::size_t>(index)];
}

// Searches kKindIndex from the front, the inverse of ConvertToEntityType: Spear gives 3 and index
// 3 gives Spear. Boss is not in the array, which is why the counting methods handle it before
// calling this.
std::int32_t EnemyControl::ConvertToIndex(EntityType kind) {
    for (std::size_t i = 0; i < kKindIndex.size(); ++i) {
        if (kKindIndex[i] == kind) return static_cast<std::int32_t>(i);
    }
    throw std::invalid_argument(fmt::format("EnemyControl: the unit kind {} has no index", ToString(kind)));
}

// Folds enemy twins into their ally slot, because the maxima are written for those slots: a
// SwordEnemy raises slot 1.
void EnemyControl::AddSoldier(EntityType kind) {
    if (kind == EntityType::Boss) return;
    ++CountAt(ConvertToIndex(ToAllyType(kind)));
    // EnemyControlDual closes this gate while it asks for a unit, so a unit's arrival opens it
    // again.
    isReadyToCreateNewEntity_ = true;
}

// Mirrors AddSoldier except for the boss, whose death ends the level, and enemy miners. A
// MinerEnemy raises slot 0 when it arrives and lowers slot 7 when it dies.
void EnemyControl::RemoveSoldier(EntityType kind) {
    if (kind == EntityType::Boss) {
        Level().LevelCompleted(true);
        return;
    }
    // Enemy miners were counted up as miners; they are counted down apart, so a commander
    // never buys miners to replace the ones it lost.
    if (kind != EntityType::MinerEnemy) kind = ToAllyType(kind);
    --CountAt(ConvertToIndex(kind));
}

// Seen from the commander, the enemy is the player, so this reads the ally side's command. The
// three tests below read the commander's own side.
bool EnemyControl::IsEnemyAttack() const { return AllyCommand().Command() == ControlCommand::Attack; }
bool EnemyControl::IsAttack() const { return EnemyCommand().Command() == ControlCommand::Attack; }
bool EnemyControl::IsDefense() const { return EnemyCommand().Command() == ControlCommand::Defense; }
bool EnemyControl::IsRetreat() const { return EnemyCommand().Command() == ControlCommand::Retreat; }
void EnemyControl::Attack() { Level().EnemyAttack(); }
void EnemyControl::Defense() { Level().EnemyDefense(); }
void EnemyControl::Retreat() { Level().EnemyRetreat(); }

// The conditions hand their result to the binder, and the orders report true as soon as they are
// given. The lambdas capture this directly, so the bound tasks must not run once the commander is
// destroyed.
void EnemyControl::RegisterTasks(platform::TaskBinder& binder) {
    binder.Bind("IsEnemyAttack", [this] { return IsEnemyAttack(); });
    binder.Bind("IsAttack", [this] { return IsAttack(); });
    binder.Bind("IsDefense", [this] { return IsDefense(); });
    binder.Bind("IsRetreat", [this] { return IsRetreat(); });
    binder.Bind("Attack", [this] {
        Attack();
        return true;
    });
    binder.Bind("Defense", [this] {
        Defense();
        return true;
    });
    binder.Bind("Retreat", [this] {
        Retreat();
        return true;
    });
}

// Checks the world and its level manager before touching the counts, then returns the strategy so
// that a derived SetUp can read its remaining fields.
const EnemyStrategy& EnemyControl::SetUpCommon() {
    IEntityManager* world = EntityManager();
    if (!world) {
        throw std::logic_error(
            fmt::format("The enemy commander \"{}\" is set up only in a battle world", gameObject().name()));
    }
    lowLevel_ = world->Services().LevelStore().LowLevel();
    ILevelManager* level = world->Managers().level;
    if (!level) {
        throw std::logic_error(
            fmt::format("The enemy commander \"{}\" joined a world without a level manager", gameObject().name()));
    }
    const EnemyStrategy& strategy = level->GetEnemyStrategy(level->CurrentLevel());
    maxSoldiers_ = strategy.Soldiers();
    // One slot more than the maxima, all zero, so a loop over the maxima can index the counts
    // without a check. Six maxima give seven counts.
    currentSoldier_.assign(maxSoldiers_.size() + 1, 0);
    // Assigned last because IsSetUp tests this pointer: on a first join it turns true only after
    // the maxima and counts are ready.
    levelManager_ = level;
    return strategy;
}

ILevelManager& EnemyControl::Level() const {
    ILevelManager* level = levelManager_;
    // Before the set-up the cached pointer is null, so a commander already placed in a world finds
    // the manager there.
    if (!level && EntityManager()) level = EntityManager()->Managers().level;
    if (!level) {
        throw std::logic_error(
            fmt::format("The enemy commander \"{}\" has no level manager: it has not joined a battle world",
                        gameObject().name()));
    }
    return *level;
}

std::int32_t EnemyControl::CurrentLevel() const { return Level().CurrentLevel(); }

void EnemyControl::SetUpOnJoin() {
    Updater& updater = RequireComponent<Updater>();
    // The updater may outlive this entity, so its callback holds a reference, not `this`.
    const platform::Ref<EnemyControl> self(this);
    updater.OnBegin([self] {
        if (self) self->SetUp();
    });
}

// Looked up on each call rather than cached, so the set-up does not need a control manager; its
// absence shows only when a task asks for the command.
IControlManager& EnemyControl::AllyCommand() const {
    IControlManager* manager = EntityManager() ? EntityManager()->Managers().control : nullptr;
    if (!manager) {
        throw std::logic_error(fmt::format("The enemy commander \"{}\" reads the player's command, but its world has "
                                           "no ControlManager",
                                           gameObject().name()));
    }
    return *manager;
}

IControlManager& EnemyControl::EnemyCommand() const {
    IControlManager* manager = EntityManager() ? EntityManager()->Managers().enemyControl : nullptr;
    if (!manager) {
        throw std::logic_error(fmt::format("The enemy commander \"{}\" reads its own command, but its world has no "
                                           "EnemyControlManager",
                                           gameObject().name()));
    }
    return *manager;
}

// The index must not be negative, since the cast would turn it into a huge size; callers pass
// results of ConvertToIndex, 0 to 12. With seven counts, index 7 grows the vector to eight. Growth
// can move the elements, so use the returned reference at once and do not keep it.
std::int32_t& EnemyControl::CountAt(std::int32_t index) {
    // Kinds past the strategy's array (enemy miners and minions of short arrays) get their
    // own counts rather than being lost.
    if (static_cast<std::size_t>(index) >= currentSoldier_.size()) {
        currentSoldier_.resize(static_cast<std::size_t>(index) + 1, 0);
    }
    return currentSoldier_[static_cast<std::size_t>(index)];
}

}  // namespace engine
