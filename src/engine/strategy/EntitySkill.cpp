#include "engine/strategy/EntitySkill.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/strategy/ConfigNode.h"
#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

constexpr EnumTable<EntityType, 14> kKinds{"upgradable kind", {{
    {EntityType::Statue, "Statue"},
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
}}};

}  // namespace

EntitySkill::EntitySkill(std::string_view type, std::vector<Skill> skills)
    : type_(kKinds.Parse(type)), skills_(std::move(skills)) {}

std::optional<EntityType> EntitySkill::KindOf(std::string_view type) { return kKinds.TryParse(type); }

EntitySkill EntitySkill::Read(const ConfigNode& node) {
    const ConfigNode typeNode = node.Member("type");
    const std::string type = typeNode.AsString();
    if (!KindOf(type)) typeNode.Fail(fmt::format("names no kind that can be upgraded: \"{}\"", type));
    std::vector<Skill> skills;
    for (const ConfigNode& skill : node.Member("skills").Elements()) skills.push_back(Skill::Read(skill));
    return EntitySkill(type, std::move(skills));
}

}  // namespace engine
