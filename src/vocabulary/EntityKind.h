#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vocabulary/EntityType.h"
#include "vocabulary/ReceiverType.h"

namespace engine {

// What the battle does with a kind. A row of the kind table carries a set of these.
enum class KindRole : std::uint32_t {
    None = 0,
    // Has an entity template at TemplatePathOf and a record in the "entity_creator" document.
    Produced = 1u << 0,
    // The player buys it with a create button; the buttons follow the table's order.
    Buyable = 1u << 1,
    // An upgrade list of the "skill" document may be written for it.
    Upgradable = 1u << 2,
    // A skill element may name it as the kind that receives the effect.
    SkillTarget = 1u << 3,
    // A booster element may name it as the kind the effect is for.
    BoosterTarget = 1u << 4,
    // The enemy's kind of a twin pair.
    EnemySide = 1u << 5,
    // When an enemy strategy or the enemy's production line asks for this kind, the enemy
    // army fields the kind's twin instead (see EnemyFieldedKind).
    EnemyFieldsTwin = 1u << 6,
};

constexpr KindRole operator|(KindRole a, KindRole b) {
    return static_cast<KindRole>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// One unit kind. Its numbers live in the configuration documents; this is only what the code
// needs to know to make, name and pair it.
struct EntityKind {
    EntityType type = EntityType::Unknown;
    // The member name, which is also how configuration documents and template files name it.
    std::string_view name{};
    // The other army's kind of a twin pair; Unknown for kinds that serve both sides or none.
    EntityType twin = EntityType::Unknown;
    // How unit production makes a new entity of this kind take damage.
    std::optional<ReceiverType> receiver{};
    KindRole roles = KindRole::None;

    constexpr bool Has(KindRole role) const {
        return (static_cast<std::uint32_t>(roles) & static_cast<std::uint32_t>(role)) != 0;
    }
};

// Every kind once. The order is the order the battle makes its unit providers in, and the
// Buyable rows give the create buttons' order; battles replay only while it stays as it is.
inline constexpr std::array<EntityKind, 21> EntityKinds{{
    {EntityType::Miner, "Miner", EntityType::MinerEnemy, ReceiverType::Other,
     KindRole::Produced | KindRole::Buyable | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget},
    {EntityType::MinerEnemy, "MinerEnemy", EntityType::Miner, ReceiverType::Other,
     KindRole::Produced | KindRole::SkillTarget | KindRole::EnemySide},
    {EntityType::Sword, "Sword", EntityType::SwordEnemy, ReceiverType::Soldier,
     KindRole::Produced | KindRole::Buyable | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget |
         KindRole::EnemyFieldsTwin},
    {EntityType::SwordEnemy, "SwordEnemy", EntityType::Sword, ReceiverType::Soldier,
     KindRole::Produced | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget | KindRole::EnemySide},
    {EntityType::Archer, "Archer", EntityType::ArcherEnemy, ReceiverType::Soldier,
     KindRole::Produced | KindRole::Buyable | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget |
         KindRole::EnemyFieldsTwin},
    {EntityType::ArcherEnemy, "ArcherEnemy", EntityType::Archer, ReceiverType::Soldier,
     KindRole::Produced | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget | KindRole::EnemySide},
    {EntityType::Spear, "Spear", EntityType::SpearEnemy, ReceiverType::Soldier,
     KindRole::Produced | KindRole::Buyable | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget |
         KindRole::EnemyFieldsTwin},
    {EntityType::SpearEnemy, "SpearEnemy", EntityType::Spear, ReceiverType::Soldier,
     KindRole::Produced | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget | KindRole::EnemySide},
    {EntityType::Wizard, "Wizard", EntityType::WizardEnemy, ReceiverType::Soldier,
     KindRole::Produced | KindRole::Buyable | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget |
         KindRole::EnemyFieldsTwin},
    {EntityType::WizardEnemy, "WizardEnemy", EntityType::Wizard, ReceiverType::Soldier,
     KindRole::Produced | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget | KindRole::EnemySide},
    {EntityType::Giant, "Giant", EntityType::GiantEnemy, ReceiverType::Soldier,
     KindRole::Produced | KindRole::Buyable | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget |
         KindRole::EnemyFieldsTwin},
    {EntityType::GiantEnemy, "GiantEnemy", EntityType::Giant, ReceiverType::Soldier,
     KindRole::Produced | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget | KindRole::EnemySide},
    // The towers are raised by the battle itself, for each side its own; nobody buys them.
    {EntityType::ArcherTower, "ArcherTower", EntityType::ArcherTowerEnemy, ReceiverType::NotReceiver,
     KindRole::Produced | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget},
    {EntityType::ArcherTowerEnemy, "ArcherTowerEnemy", EntityType::ArcherTower, ReceiverType::NotReceiver,
     KindRole::Produced | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget | KindRole::EnemySide},
    {EntityType::Minion, "Minion", EntityType::Unknown, ReceiverType::Soldier, KindRole::Produced},
    {EntityType::Boss, "Boss", EntityType::Unknown, ReceiverType::Soldier,
     KindRole::Produced | KindRole::BoosterTarget},
    {EntityType::Healer, "Healer", EntityType::Unknown, ReceiverType::Soldier,
     KindRole::Produced | KindRole::BoosterTarget},
    {EntityType::SpearLegend, "SpearLegend", EntityType::Unknown, ReceiverType::Soldier,
     KindRole::Produced | KindRole::BoosterTarget},
    {EntityType::Statue, "Statue", EntityType::Unknown, ReceiverType::Statue,
     KindRole::Produced | KindRole::Upgradable | KindRole::SkillTarget | KindRole::BoosterTarget},
    // Mines belong to the battle template and are never produced.
    {EntityType::Mine, "Mine", EntityType::Unknown, std::nullopt, KindRole::None},
    {EntityType::Unknown, "Unknown", EntityType::Unknown, std::nullopt, KindRole::None},
}};

// The row of `type`; nullptr for a value outside the enumeration.
const EntityKind* FindEntityKind(EntityType type);
bool HasRole(EntityType type, KindRole role);

// The kind named `text` if its row has `role`; empty for any other text.
std::optional<EntityType> TryParseKindWith(KindRole role, std::string_view text);
// As TryParseKindWith, but throws std::invalid_argument naming `what` and the text.
EntityType ParseKindWith(KindRole role, std::string_view text, std::string_view what);

// The folder of the entity templates; a Produced kind's template is this plus its name.
inline constexpr std::string_view EntityTemplateFolder = "Prefabs/Entities/";
// EntityTemplateFolder + the name for a Produced kind; empty for every other.
std::optional<std::string> TemplatePathOf(EntityType type);

// The kind the enemy army fields when an enemy strategy or the enemy's production line asks
// for `requested`, which they name by the player's kinds: the enemy twin of each buyable
// fighter, every other kind as it is. So the miners the enemy buys are plain Miners on the
// enemy side (only the battle's first enemy miner is a MinerEnemy; the enemy's commander counts
// the two apart), and a request for an enemy kind stays that kind. Not ToEnemyType, which maps
// every twin, the miner and the tower included.
EntityType EnemyFieldedKind(EntityType requested);

using KindPredicate = bool (*)(const EntityKind&);

constexpr std::size_t CountKindsWhere(KindPredicate predicate) {
    std::size_t count = 0;
    for (const EntityKind& kind : EntityKinds) count += predicate(kind) ? 1 : 0;
    return count;
}

// The kinds whose rows satisfy Predicate, in table order.
template <KindPredicate Predicate>
constexpr std::array<EntityType, CountKindsWhere(Predicate)> KindsWhere() {
    std::array<EntityType, CountKindsWhere(Predicate)> kinds{};
    std::size_t i = 0;
    for (const EntityKind& kind : EntityKinds) {
        if (Predicate(kind)) kinds[i++] = kind.type;
    }
    return kinds;
}

// The Produced kinds in table order, which is the order the battle makes their providers in.
inline constexpr auto ProducedKinds = KindsWhere<[](const EntityKind& kind) { return kind.Has(KindRole::Produced); }>();
// The player's create buttons' kinds in their on-screen order, which is also the order of the
// unlock levels: the miner, then the fighters.
inline constexpr auto BuyableKinds = KindsWhere<[](const EntityKind& kind) { return kind.Has(KindRole::Buyable); }>();

}  // namespace engine
