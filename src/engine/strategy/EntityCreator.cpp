#include "engine/strategy/EntityCreator.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

// The kinds a creator record may name; Mine and Unknown are never produced.
constexpr EnumTable<EntityType, 19> kCreatorTypes{
    "EntityCreator type",
    {{
        {EntityType::Statue, "Statue"},
        {EntityType::Miner, "Miner"},
        {EntityType::Sword, "Sword"},
        {EntityType::Archer, "Archer"},
        {EntityType::ArcherTower, "ArcherTower"},
        {EntityType::Spear, "Spear"},
        {EntityType::Wizard, "Wizard"},
        {EntityType::Giant, "Giant"},
        {EntityType::Minion, "Minion"},
        {EntityType::Boss, "Boss"},
        {EntityType::Healer, "Healer"},
        {EntityType::SpearLegend, "SpearLegend"},
        {EntityType::MinerEnemy, "MinerEnemy"},
        {EntityType::SwordEnemy, "SwordEnemy"},
        {EntityType::ArcherEnemy, "ArcherEnemy"},
        {EntityType::GiantEnemy, "GiantEnemy"},
        {EntityType::SpearEnemy, "SpearEnemy"},
        {EntityType::WizardEnemy, "WizardEnemy"},
        {EntityType::ArcherTowerEnemy, "ArcherTowerEnemy"},
    }},
};

// Create buttons 1 to 12.
constexpr std::array<EntityType, 12> kButtonKinds{
    EntityType::Miner,      EntityType::Sword,      EntityType::Archer,      EntityType::Spear,
    EntityType::Wizard,     EntityType::Giant,      EntityType::MinerEnemy,  EntityType::SwordEnemy,
    EntityType::ArcherEnemy, EntityType::SpearEnemy, EntityType::WizardEnemy, EntityType::GiantEnemy,
};

}  // namespace

EntityCreator::EntityCreator(std::string_view type, std::int32_t health, std::vector<std::int32_t> damage,
                             std::int32_t damageCharge, float speedMove, float speedAttack, std::int32_t range,
                             std::int32_t cost, std::int32_t time)
    : type_(kCreatorTypes.Parse(type)),
      health_(health),
      damage_(std::move(damage)),
      damageCharge_(damageCharge),
      speedMove_(speedMove),
      speedAttack_(speedAttack),
      range_(range),
      cost_(cost),
      time_(time) {}

std::optional<EntityType> EntityCreator::TryParseType(std::string_view type) { return kCreatorTypes.TryParse(type); }

EntityType EntityCreator::ConvertToEntityType(std::int32_t index) {
    if (index < 1 || index > static_cast<std::int32_t>(kButtonKinds.size())) {
        throw std::out_of_range(fmt::format("EntityCreator: no unit kind has the create button {}", index));
    }
    return kButtonKinds[static_cast<std::size_t>(index - 1)];
}

}  // namespace engine
