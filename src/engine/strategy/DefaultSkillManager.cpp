/*
 * Turns upgrade levels into changes on a battle's entities. The battle constructor builds one list
 * per side, keyed by the receiving kind: the enemy's from the level's strategy points, the ally's
 * from the player's stored levels. Both are filled through AddSkill, which resolves each element's
 * target and records effect, level and strength per level. Applying a side's skills then looks up
 * the entity's kind and runs its records in order, each changing a component if the entity has it.
 * Built from a configuration alone, the manager keeps both lists empty, so applying skills changes
 * nothing.
 */
#include "engine/strategy/DefaultSkillManager.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/behavior/Mining.h"
#include "engine/combat/Health.h"
#include "engine/combat/IWeapon.h"
#include "engine/combat/Shootable.h"
#include "engine/components/GoldSpawnable.h"
#include "engine/components/Move.h"
#include "engine/entities/Wizard.h"
#include "engine/manager/ILevelManager.h"
#include "engine/world/Entity.h"
#include "engine/world/IEntityManager.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "services/UpgradeManager.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {

// The position is the meaning: entry i receives the strategy's skill points at index i, so
// reordering would hand points to other kinds. Too few entries would still compile, the rest being
// value-initialized.
constexpr std::array<EntityType, DefaultSkillManager::StrategyKindCount> kStrategyKinds{
    EntityType::Miner,      EntityType::Sword,       EntityType::Archer,      EntityType::Spear,
    EntityType::Wizard,     EntityType::Giant,       EntityType::Statue,      EntityType::MinerEnemy,
    EntityType::SwordEnemy, EntityType::ArcherEnemy, EntityType::SpearEnemy,  EntityType::WizardEnemy,
    EntityType::GiantEnemy,
};


// Factor × (1 + A/100 × L), written in this order so that it rounds as the game's numbers do.
float Faster(float factor, std::int32_t value, std::int32_t amount) {
    // Factor 1, strength 10 and level 3 give 0.1 × 1 × 3 + 1 = 1.3; level 0 gives the factor back
    // unchanged.
    const float level = static_cast<float>(value);
    const float strength = static_cast<float>(amount);
    return strength / 100.0f * factor * level + factor;
}

// Null when the entity's object has no such component, which the Upgrade methods take as nothing
// to do.
template <class T>
T* Find(Entity& entity) {
    return entity.gameObject().GetComponent<T>();
}

}  // namespace

EntityType DefaultSkillManager::StrategyKind(std::int32_t index) {
    // Tested while still signed, since -1 cast to std::size_t would become a huge index.
    if (index < 0 || index >= StrategyKindCount) {
        throw std::out_of_range(fmt::format("Skill point index {} names no kind (0 to {})", index, StrategyKindCount - 1));
    }
    return kStrategyKinds[static_cast<std::size_t>(index)];
}

DefaultSkillManager::DefaultSkillManager(const game::ConfigManager& config) : skillConfig_(SkillConfig::Load(config)) {}

DefaultSkillManager::DefaultSkillManager(IEntityManager& entityManager)
    : skillConfig_(SkillConfig::Load(entityManager.Services().Config())) {
    // Both lists look their kinds up in skillConfig_, which is ready here because members are
    // initialized before the body runs.
    SetUpEnemySkillListForCurrentLevel(entityManager);
    SetUpAllySkillListForCurrentLevel(entityManager.Services().Upgrades());
}

const EntitySkill& DefaultSkillManager::GetEntitySkill(EntityType type) const { return skillConfig_.Get(type); }

const EntitySkill& DefaultSkillManager::EntryFor(EntityType type, std::string_view askedBy) const {
    // `askedBy` completes the error sentence after "which", so the message tells who needed the
    // absent kind.
    if (const EntitySkill* entry = skillConfig_.Find(type)) return *entry;
    throw game::ConfigError(fmt::format("Configuration document \"{}\" has no upgrades for the kind {}, which {}",
                                        game::ConfigKey::EntitySkills, ToString(type), askedBy));
}

// `slot` only serves the error message, while `owner` is also the receiver for elements that name
// no other kind.
void DefaultSkillManager::AddSkill(SkillList& list, EntityType owner, std::size_t slot, const Skill& skill,
                                   std::int32_t level) {
    for (std::size_t k = 0; k < skill.Elements.size(); ++k) {
        const ElementSkill& element = skill.Elements[k];
        const auto fail = [&](const char* member) {
            throw game::ConfigError(fmt::format(
                "Configuration document \"{}\": element {} of upgrade {} (\"{}\") of the kind {} has no \"{}\"",
                game::ConfigKey::EntitySkills, k, slot, skill.Name, ToString(owner), member));
        };
        // `fail` throws, so the dereferences below are reached only when both values are present.
        if (!element.Id) fail("id");
        if (!element.Target) fail("target");
        const EntityType receiver = ElementSkill::TargetType(*element.Target).value_or(owner);
        // Records with the same receiver and id are kept side by side, not merged, and later run
        // one after another.
        list[receiver].push_back(SkillElement{ParseIDSkill(*element.Id), level, element.Amount});
    }
}

void DefaultSkillManager::SetUpEnemySkillListForCurrentLevel(IEntityManager& entityManager) {
    enemySkillList_.clear();
    ILevelManager* levelManager = entityManager.Managers().level;
    // The level manager must be in place before the battle's skill manager is created, as this
    // runs from its constructor.
    if (!levelManager) throw std::logic_error("The enemy's upgrades need the battle's level manager");
    const std::vector<std::int32_t>& points = levelManager->GetEnemyStrategy(0).Skills();

    // A shorter list leaves the remaining kinds without records of their own; a fourteenth entry
    // makes StrategyKind throw.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const EntityType kind = StrategyKind(static_cast<std::int32_t>(i));
        // Looked up before the points are examined, so even a kind given zero points must be in
        // the document.
        const std::vector<Skill>& skills =
            EntryFor(kind, fmt::format("the enemy strategy of level {} gives skill points to (index {})",
                                       levelManager->CurrentLevel(), i))
                .Skills();
        const auto count = static_cast<std::int32_t>(skills.size());
        // Guards the division below; points given to a kind without skills have no effect.
        if (count == 0) continue;
        // Points are spread evenly, the first skills taking one more level each for the remainder.
        const std::int32_t base = points[i] / count;
        // With 7 points over 3 skills, base is 2 and remainder is 1, so the levels become 3, 2 and
        // 2.
        const std::int32_t remainder = points[i] - base * count;
        // Skills that end up at level 0 are recorded too. UpgradeGold depends on that, because it
        // must run to start the statue's timer.
        for (std::int32_t j = 0; j < count; ++j) {
            AddSkill(enemySkillList_, kind, static_cast<std::size_t>(j), skills[static_cast<std::size_t>(j)],
                     j < remainder ? base + 1 : base);
        }
    }
}

void DefaultSkillManager::SetUpAllySkillListForCurrentLevel(const game::UpgradeManager& upgrades) {
    allySkillList_.clear();
    const game::UpgradeManager::SkillList& levels = upgrades.GetSkills();
    for (const auto& [kind, kindLevels] : levels) {
        const std::vector<Skill>& skills = EntryFor(kind, "the player has upgraded").Skills();
        // Checked before the loop below, which reads the level at each skill's own index. Stored
        // levels beyond the last skill are ignored.
        if (skills.size() > kindLevels.size()) {
            throw game::ConfigError(fmt::format(
                "Configuration document \"{}\" gives the kind {} {} upgrades; the upgrade store keeps {} levels per kind",
                game::ConfigKey::EntitySkills, ToString(kind), skills.size(), kindLevels.size()));
        }
        for (std::size_t j = 0; j < skills.size(); ++j) AddSkill(allySkillList_, kind, j, skills[j], kindLevels[j]);
    }
}

// The method called decides the list and the entity's faction is not looked at, so the caller must
// match the two.
void DefaultSkillManager::ApplyEnemySkill(Entity& entity) { ApplySkillList(entity, enemySkillList_); }

void DefaultSkillManager::ApplyAllySkill(Entity& entity) { ApplySkillList(entity, allySkillList_); }

std::int32_t DefaultSkillManager::GetTotalSkill(const Entity& entity, FactionType factionType) const {
    // Any faction other than Ally reads the enemy's list.
    const SkillList& list = factionType == FactionType::Ally ? allySkillList_ : enemySkillList_;
    const auto it = list.find(entity.Type());
    if (it == list.end()) return 0;
    std::int32_t total = 0;
    // Adds up levels, not strengths: records at levels 3, 2 and 2 total 7. A skill with two
    // elements for this kind counts its level twice.
    for (const SkillElement& element : it->second) total += element.Value;
    return total;
}

// Run this once per entity. Health, bag, minion and speed upgrades build on the present value, so
// a second run would add them again; gold, damage and defense hand over level times strength
// without reading what is there.
void DefaultSkillManager::ApplySkillList(Entity& entity, const SkillList& list) {
    const auto it = list.find(entity.Type());
    if (it == list.end()) return;
    for (const SkillElement& element : it->second) {
        switch (element.Id) {
            case IDSkill::Health: UpgradeHealth(entity, element.Value, element.Amount); break;
            case IDSkill::Gold: UpgradeGold(entity, element.Value, element.Amount); break;
            case IDSkill::Damage: UpgradeDamage(entity, element.Value, element.Amount); break;
            case IDSkill::Defense: UpgradeDefense(entity, element.Value, element.Amount); break;
            case IDSkill::Bag: UpgradeBag(entity, element.Value, element.Amount); break;
            case IDSkill::SpeedAttack: UpgradeSpeedAttack(entity, element.Value, element.Amount); break;
            case IDSkill::SpeedMove: UpgradeSpeedMove(entity, element.Value, element.Amount); break;
            case IDSkill::Minion: UpgradeMinion(entity, element.Value, element.Amount); break;
            case IDSkill::Unknown: break;
        }
    }
}

void DefaultSkillManager::UpgradeHealth(Entity& entity, std::int32_t value, std::int32_t amount) {
    // Damage already taken stays, so the current health rises with the maximum.
    if (auto* health = Find<Health>(entity)) health->SetMaxHealth(health->MaxHealth() + static_cast<float>(value * amount));
}

void DefaultSkillManager::UpgradeGold(Entity& entity, std::int32_t value, std::int32_t amount) {
    auto* spawnable = Find<GoldSpawnable>(entity);
    if (!spawnable) return;
    // Passed on even when the product is 0, so that the spawner below is still reached.
    spawnable->SetSkillAmount(value * amount);
    // The statue pays nothing until this starts its timer, even at level 0.
    if (IWeapon* spawner = spawnable->Spawner()) spawner->BeginSpawn();
}

void DefaultSkillManager::UpgradeDamage(Entity& entity, std::int32_t value, std::int32_t amount) {
    if (auto* shootable = Find<Shootable>(entity)) shootable->SetSkillDamage(static_cast<float>(value * amount));
}

void DefaultSkillManager::UpgradeDefense(Entity& entity, std::int32_t value, std::int32_t amount) {
    if (auto* shootable = Find<Shootable>(entity)) shootable->SetSkillDefense(value * amount);
}

void DefaultSkillManager::UpgradeBag(Entity& entity, std::int32_t value, std::int32_t amount) {
    if (auto* mining = Find<Mining>(entity)) mining->SetBagGolds(mining->BagGolds() + value * amount);
}

void DefaultSkillManager::UpgradeSpeedAttack(Entity& entity, std::int32_t value, std::int32_t amount) {
    // A miner's attack is its digging.
    if (entity.Type() != EntityType::Miner) {
        // Builds on the present factor, so records compound: strength 10 at level 1, applied
        // twice, takes 1 to 1.1 and then to 1.21.
        if (auto* shootable = Find<Shootable>(entity)) shootable->SetSkillSpeed(Faster(shootable->SkillSpeed(), value, amount));
        return;
    }
    // Faster would return the same factor at level 0, so leaving early there loses no digging
    // speed.
    if (value < 1) return;
    if (auto* mining = Find<Mining>(entity)) mining->SetSkillDig(Faster(mining->SkillDig(), value, amount));
}

void DefaultSkillManager::UpgradeSpeedMove(Entity& entity, std::int32_t value, std::int32_t amount) {
    if (auto* move = Find<Move>(entity)) move->SetSkillSpeed(Faster(move->SkillSpeed(), value, amount));
}

void DefaultSkillManager::UpgradeMinion(Entity& entity, std::int32_t value, std::int32_t amount) {
    // Raises the wizard's present limit: 2 minions with level 3 at strength 1 become 5.
    if (auto* wizard = Find<Wizard>(entity)) wizard->SetMaxMinion(wizard->MaxMinion() + value * amount);
}

}  // namespace engine
