/*
 * Stands between the battle's logic and its host: requests go out through the callbacks in
 * LevelCallback, each tested first so that an unset one is skipped, while queries are answered
 * from the world and from the enemy strategies given at construction. GetMatchPoint returns the
 * totals last stored by UpdateProcess, so they change only when that runs. Some calls also adjust
 * the soldier counts of the first enemy commander.
 */
#include "engine/manager/DefaultLevelManager.h"

#include <utility>

#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/combat/PointComponent.h"
#include "engine/entities/Statue.h"
#include "engine/strategy/EnemyControl.h"
#include "engine/world/IEntityManager.h"
#include "services/ConfigDocument.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {

EnemyConfig ReadEnemyConfig(const IEntityManager& world) {
    const game::ConfigManager& config = world.Services().Config();
    return EnemyConfig::Parse(game::ConfigDocument::Load(config, game::ConfigKey::EnemyStratergy));
}

}  // namespace

// The configuration is read while the arguments are evaluated, so an error from it is thrown
// before any member is built.
DefaultLevelManager::DefaultLevelManager(IEntityManager& entityManager, LevelCallback levelCallback,
                                         std::int32_t level)
    : DefaultLevelManager(entityManager, std::move(levelCallback), level, ReadEnemyConfig(entityManager)) {}

DefaultLevelManager::DefaultLevelManager(IEntityManager& entityManager, LevelCallback levelCallback,
                                         std::int32_t level, EnemyConfig enemyConfig)
    : entityManager_(&entityManager),
      levelCallback_(std::move(levelCallback)),
      currentLevel_(level),
      enemyConfig_(std::move(enemyConfig)) {}

const EnemyStrategy& DefaultLevelManager::GetEnemyStrategy(std::int32_t level) const {
    // Level 0 stands for the battle's own level: with currentLevel_ at 7, asking for 0 or 7 looks
    // up the same strategy.
    return enemyConfig_.StrategyOf(level == 0 ? currentLevel_ : level);
}

// Gives a fraction, not a percentage: 150 of 200 health is 0.75. The first statue found for the
// side decides; no such statue, no Health or a maximum of 0 gives 0, which also avoids dividing by
// zero.
float DefaultLevelManager::GetStatuePercentHealth(FactionType factionType) const {
    for (Entity* statue : entityManager_->FindEntities<Statue>()) {
        const platform::GameObject& object = statue->gameObject();
        const auto* faction = object.GetComponent<FactionComponent>();
        if (!faction || faction->Faction() != factionType) continue;
        const auto* health = object.GetComponent<Health>();
        if (!health || health->GetMaxHealth() <= 0.0f) return 0.0f;
        return health->GetCurrentHealth() / health->GetMaxHealth();
    }
    return 0.0f;
}

void DefaultLevelManager::UpdateProcess() {
    // Summed afresh on every call and stored in one go, so the points of units that died since the
    // last call drop out.
    MatchPoint points;
    for (EntityComponent* component : entityManager_->FindComponents<PointComponent>()) {
        auto* point = static_cast<PointComponent*>(component);
        if (!point->IsAlive()) continue;
        const auto value = static_cast<float>(point->GetPoint());
        if (point->GetFactionType() == FactionType::Ally) {
            points.AllyPoints += value;
        } else {
            points.EnemyPoints += value;
        }
    }
    matchPoint_ = points;
}

bool DefaultLevelManager::CreateNewEnemy(EntityType type) {
    // The commander counts the soldier only after the callback has accepted it; a refusal returns
    // false and leaves the count alone.
    if (!levelCallback_.CreateNewEnemy || !levelCallback_.CreateNewEnemy(type)) return false;
    if (EnemyControl* control = FirstEnemyControl()) control->AddSoldier(type);
    return true;
}

Entity* DefaultLevelManager::CreateInstantNewSoldier(EntityType entityType, FactionType faction,
                                                     std::optional<platform::Vector3> position) {
    // The soldier limit binds the Ally side alone, and only when IsFullOfSoldier is set; a full
    // army gives null without asking for a soldier.
    if (faction == FactionType::Ally && levelCallback_.IsFullOfSoldier && levelCallback_.IsFullOfSoldier()) {
        return nullptr;
    }
    if (!levelCallback_.CreateInstantNewSoldier) return nullptr;
    return levelCallback_.CreateInstantNewSoldier(entityType, faction, position);
}

void DefaultLevelManager::ShowReinforcementsDialog() {
    if (levelCallback_.ShowReinforcementsDialog) levelCallback_.ShowReinforcementsDialog();
}

void DefaultLevelManager::CreateReinforcement(EntityType type, float delay) {
    if (levelCallback_.CreateReinforcements) levelCallback_.CreateReinforcements(type, delay);
}

void DefaultLevelManager::CreateEnemyDefenseMode(EntityType type, float delay) {
    if (levelCallback_.CreateEnemyDefenseMode) levelCallback_.CreateEnemyDefenseMode(type, delay);
    // Counted at the request, not once the delay has passed, so the count includes soldiers still
    // to come.
    if (EnemyControl* control = FirstEnemyControl()) control->AddSoldier(type);
}

void DefaultLevelManager::RemoveEnemy(EntityType type) {
    if (EnemyControl* control = FirstEnemyControl()) control->RemoveSoldier(type);
}

void DefaultLevelManager::EnemyRetreat() {
    if (levelCallback_.Retreat) levelCallback_.Retreat();
}

void DefaultLevelManager::EnemyDefense() {
    if (levelCallback_.Defense) levelCallback_.Defense();
}

void DefaultLevelManager::EnemyAttack() {
    if (levelCallback_.Attack) levelCallback_.Attack();
}

void DefaultLevelManager::CreateBoss(FactionType factionType) {
    if (levelCallback_.CreateBoss) levelCallback_.CreateBoss(factionType);
}

void DefaultLevelManager::GiveStatueHealth(FactionType factionType, std::int32_t amount) {
    if (levelCallback_.GiveStatueHealth) levelCallback_.GiveStatueHealth(factionType, amount);
}

void DefaultLevelManager::LevelCompleted(bool win) {
    if (levelCompleted_) return;
    // Set before the callback runs, so a second report made from inside it returns at once; after
    // a win, a later loss is dropped.
    levelCompleted_ = true;
    if (levelCallback_.LevelCompleted) levelCallback_.LevelCompleted(win);
}

// Null when the world has no enemy commander, which callers take as nothing to count.
EnemyControl* DefaultLevelManager::FirstEnemyControl() const {
    // Other classes may share the unqualified name in the world's lists, so check the class.
    for (Entity* entity : entityManager_->FindEntities<EnemyControl>()) {
        if (auto* control = dynamic_cast<EnemyControl*>(entity)) return control;
    }
    return nullptr;
}

}  // namespace engine
