#include "engine/strategy/ElementSkill.h"

#include "engine/strategy/ConfigNode.h"
#include "vocabulary/EnumTable.h"
#include "services/ConfigRanges.h"

namespace engine {

namespace {

constexpr EnumTable<EntityType, 15> kTargets{"skill target", {{
    {EntityType::Statue, "Statue"},
    {EntityType::Miner, "Miner"},
    {EntityType::MinerEnemy, "MinerEnemy"},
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
}}};

}  // namespace

ElementSkill ElementSkill::Read(const ConfigNode& node) {
    ElementSkill element;
    element.Id = node.TryGetString("id");
    element.Target = node.TryGetString("target");
    element.Amount = node.GetIntOr("amount", 0, 0, game::ConfigRanges::MaxCoins);
    return element;
}

std::optional<EntityType> ElementSkill::TargetType(std::string_view text) { return kTargets.TryParse(text); }

}  // namespace engine
