#include "engine/strategy/ElementBooster.h"

#include "engine/strategy/ConfigNode.h"
#include "vocabulary/EnumTable.h"
#include "services/ConfigRanges.h"

namespace engine {

namespace {

constexpr EnumTable<EntityType, 17> kTargets{"booster target", {{
    {EntityType::Miner, "Miner"},
    {EntityType::Sword, "Sword"},
    {EntityType::SwordEnemy, "SwordEnemy"},
    {EntityType::Archer, "Archer"},
    {EntityType::ArcherEnemy, "ArcherEnemy"},
    {EntityType::ArcherTower, "ArcherTower"},
    {EntityType::ArcherTowerEnemy, "ArcherTowerEnemy"},
    {EntityType::Spear, "Spear"},
    {EntityType::SpearEnemy, "SpearEnemy"},
    {EntityType::Wizard, "Wizard"},
    {EntityType::WizardEnemy, "WizardEnemy"},
    {EntityType::Giant, "Giant"},
    {EntityType::GiantEnemy, "GiantEnemy"},
    {EntityType::Statue, "Statue"},
    {EntityType::Boss, "Boss"},
    {EntityType::Healer, "Healer"},
    {EntityType::SpearLegend, "SpearLegend"},
}}};

}  // namespace

ElementBooster ElementBooster::Read(const ConfigNode& node) {
    ElementBooster element;
    element.Id = node.TryGetString("id");
    element.Target = node.TryGetString("target");
    element.Amount = node.GetIntOr("amount", 0, 0, game::ConfigRanges::MaxCoins);
    element.TimeEffect = node.GetIntOr("time_effect", 0, 0, game::ConfigRanges::MaxSeconds);
    return element;
}

EntityType ElementBooster::TargetType(std::string_view text) {
    return kTargets.TryParse(text).value_or(EntityType::Unknown);
}

}  // namespace engine
