/*
 * Names, parses and pairs entity kinds from the rows of the kind table instead of a table of its
 * own. The twin functions build on each other: TwinOf reads the pair, the two predicates add the
 * side, and the two conversions use the predicates.
 */
#include "vocabulary/EntityType.h"

#include <stdexcept>

#include <fmt/format.h>

#include "vocabulary/EntityKind.h"

namespace engine {

std::string_view ToString(EntityType value) {
    if (const EntityKind* kind = FindEntityKind(value)) return kind->name;
    throw std::invalid_argument(fmt::format("EntityType: no member has the value {}", static_cast<long long>(value)));
}

// "Unknown" is a row like the others, so it gives EntityType::Unknown and not an empty result.
std::optional<EntityType> TryParseEntityType(std::string_view text) {
    for (const EntityKind& kind : EntityKinds) {
        if (kind.name == text) return kind.type;
    }
    return std::nullopt;
}

EntityType ParseEntityType(std::string_view text) {
    if (std::optional<EntityType> type = TryParseEntityType(text)) return *type;
    throw std::invalid_argument(fmt::format("EntityType: unknown name \"{}\"", text));
}

// A twin of Unknown in the row means that the kind has none.
std::optional<EntityType> TwinOf(EntityType type) {
    const EntityKind* kind = FindEntityKind(type);
    if (!kind || kind->twin == EntityType::Unknown) return std::nullopt;
    return kind->twin;
}

// The twin check is needed because Boss, too, lacks EnemySide but belongs to no pair.
bool IsAllyTwin(EntityType type) { return TwinOf(type) && !HasRole(type, KindRole::EnemySide); }

bool IsEnemyTwin(EntityType type) { return TwinOf(type) && HasRole(type, KindRole::EnemySide); }

// The dereference relies on IsEnemyTwin being true only when TwinOf has a value. SwordEnemy gives
// Sword; Sword and Boss come back unchanged.
EntityType ToAllyType(EntityType type) { return IsEnemyTwin(type) ? *TwinOf(type) : type; }

EntityType ToEnemyType(EntityType type) { return IsAllyTwin(type) ? *TwinOf(type) : type; }

std::optional<ReceiverType> ReceiverTypeOf(EntityType type) {
    const EntityKind* kind = FindEntityKind(type);
    return kind ? kind->receiver : std::nullopt;
}

}  // namespace engine
