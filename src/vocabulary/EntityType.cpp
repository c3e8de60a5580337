#include "vocabulary/EntityType.h"

#include <array>
#include <utility>

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

constexpr EnumTable<EntityType, 21> kNames{"EntityType", {{
    {EntityType::Unknown, "Unknown"},
    {EntityType::Miner, "Miner"},
    {EntityType::Sword, "Sword"},
    {EntityType::Archer, "Archer"},
    {EntityType::Spear, "Spear"},
    {EntityType::Wizard, "Wizard"},
    {EntityType::Giant, "Giant"},
    {EntityType::Mine, "Mine"},
    {EntityType::Statue, "Statue"},
    {EntityType::ArcherTower, "ArcherTower"},
    {EntityType::Minion, "Minion"},
    {EntityType::Boss, "Boss"},
    {EntityType::SpearLegend, "SpearLegend"},
    {EntityType::Healer, "Healer"},
    {EntityType::MinerEnemy, "MinerEnemy"},
    {EntityType::SwordEnemy, "SwordEnemy"},
    {EntityType::ArcherEnemy, "ArcherEnemy"},
    {EntityType::GiantEnemy, "GiantEnemy"},
    {EntityType::SpearEnemy, "SpearEnemy"},
    {EntityType::WizardEnemy, "WizardEnemy"},
    {EntityType::ArcherTowerEnemy, "ArcherTowerEnemy"},
}}};

// Ally kind, enemy kind.
constexpr std::array<std::pair<EntityType, EntityType>, 7> kTwins{{
    {EntityType::Miner, EntityType::MinerEnemy},
    {EntityType::Sword, EntityType::SwordEnemy},
    {EntityType::Archer, EntityType::ArcherEnemy},
    {EntityType::Spear, EntityType::SpearEnemy},
    {EntityType::Wizard, EntityType::WizardEnemy},
    {EntityType::Giant, EntityType::GiantEnemy},
    {EntityType::ArcherTower, EntityType::ArcherTowerEnemy},
}};

constexpr std::array<std::pair<EntityType, ReceiverType>, 19> kReceivers{{
    {EntityType::Miner, ReceiverType::Other},
    {EntityType::MinerEnemy, ReceiverType::Other},
    {EntityType::Sword, ReceiverType::Soldier},
    {EntityType::Archer, ReceiverType::Soldier},
    {EntityType::Spear, ReceiverType::Soldier},
    {EntityType::Wizard, ReceiverType::Soldier},
    {EntityType::Giant, ReceiverType::Soldier},
    {EntityType::SwordEnemy, ReceiverType::Soldier},
    {EntityType::ArcherEnemy, ReceiverType::Soldier},
    {EntityType::SpearEnemy, ReceiverType::Soldier},
    {EntityType::WizardEnemy, ReceiverType::Soldier},
    {EntityType::GiantEnemy, ReceiverType::Soldier},
    {EntityType::Minion, ReceiverType::Soldier},
    {EntityType::Boss, ReceiverType::Soldier},
    {EntityType::SpearLegend, ReceiverType::Soldier},
    {EntityType::Healer, ReceiverType::Soldier},
    {EntityType::Statue, ReceiverType::Statue},
    {EntityType::ArcherTower, ReceiverType::NotReceiver},
    {EntityType::ArcherTowerEnemy, ReceiverType::NotReceiver},
}};

}  // namespace

std::string_view ToString(EntityType value) { return kNames.Text(value); }

std::optional<EntityType> TryParseEntityType(std::string_view text) { return kNames.TryParse(text); }

EntityType ParseEntityType(std::string_view text) { return kNames.Parse(text); }

std::optional<EntityType> TwinOf(EntityType type) {
    for (const auto& [ally, enemy] : kTwins) {
        if (type == ally) return enemy;
        if (type == enemy) return ally;
    }
    return std::nullopt;
}

bool IsAllyTwin(EntityType type) {
    for (const auto& twin : kTwins) {
        if (type == twin.first) return true;
    }
    return false;
}

bool IsEnemyTwin(EntityType type) {
    for (const auto& twin : kTwins) {
        if (type == twin.second) return true;
    }
    return false;
}

EntityType ToAllyType(EntityType type) { return IsEnemyTwin(type) ? *TwinOf(type) : type; }

EntityType ToEnemyType(EntityType type) { return IsAllyTwin(type) ? *TwinOf(type) : type; }

std::optional<ReceiverType> ReceiverTypeOf(EntityType type) {
    for (const auto& [kind, receiver] : kReceivers) {
        if (kind == type) return receiver;
    }
    return std::nullopt;
}

}  // namespace engine
