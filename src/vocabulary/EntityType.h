#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "vocabulary/ReceiverType.h"

namespace engine {

// The kind of a battle entity. Seven kinds exist once per army ("twins"); the enemy range
// is not in the ally order (GiantEnemy comes before SpearEnemy), so twins are only ever
// found through the kind table (EntityKind.h), which also holds each kind's name.
enum class EntityType : std::int32_t {
    Unknown = 0,
    Miner = 1,
    Sword = 2,
    Archer = 3,
    Spear = 4,
    Wizard = 5,
    Giant = 6,
    Mine = 7,
    Statue = 8,
    ArcherTower = 9,
    Minion = 10,
    Boss = 11,
    SpearLegend = 12,
    Healer = 13,
    MinerEnemy = 14,
    SwordEnemy = 15,
    ArcherEnemy = 16,
    GiantEnemy = 17,
    SpearEnemy = 18,
    WizardEnemy = 19,
    ArcherTowerEnemy = 20,
};

// The member name, which is also how configuration documents write the kind.
// Throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(EntityType value);
// Case-sensitive member name; empty for any other text. Readers that accept only a subset
// of kinds check the result themselves.
std::optional<EntityType> TryParseEntityType(std::string_view text);
// As TryParseEntityType, but throws std::invalid_argument naming the text.
EntityType ParseEntityType(std::string_view text);

// The other army's kind of a twin kind; empty for kinds that serve both sides or none.
std::optional<EntityType> TwinOf(EntityType type);
bool IsAllyTwin(EntityType type);
bool IsEnemyTwin(EntityType type);
// The ally kind of an enemy twin; every other kind is returned as it is.
EntityType ToAllyType(EntityType type);
// The enemy kind of an ally twin; every other kind is returned as it is. For the kind the
// enemy army fields on a request see EnemyFieldedKind, which keeps miners and towers.
EntityType ToEnemyType(EntityType type);

// How unit production makes a new entity of this kind take damage; empty for Mine and Unknown.
std::optional<ReceiverType> ReceiverTypeOf(EntityType type);

}  // namespace engine
