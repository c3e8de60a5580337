/*
 * Answers questions about a kind by scanning the constant kind table; lookups by value go through
 * FindEntityKind, while lookups by name scan the rows themselves.
 */
#include "vocabulary/EntityKind.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

// The pointer leads into the constant table, so it stays valid for the whole run and nobody frees
// it.
const EntityKind* FindEntityKind(EntityType type) {
    for (const EntityKind& kind : EntityKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

// A value without a row has no role. KindRole::None gives false for every kind, as it shares no
// bit with any row.
bool HasRole(EntityType type, KindRole role) {
    const EntityKind* kind = FindEntityKind(type);
    return kind && kind->Has(role);
}

// The name alone is not enough: "Boss" is found for BoosterTarget but not for Buyable.
std::optional<EntityType> TryParseKindWith(KindRole role, std::string_view text) {
    for (const EntityKind& kind : EntityKinds) {
        if (kind.name == text && kind.Has(role)) return kind.type;
    }
    return std::nullopt;
}

EntityType ParseKindWith(KindRole role, std::string_view text, std::string_view what) {
    if (std::optional<EntityType> type = TryParseKindWith(role, text)) return *type;
    throw std::invalid_argument(fmt::format("{}: unknown name \"{}\"", what, text));
}

std::optional<std::string> TemplatePathOf(EntityType type) {
    const EntityKind* kind = FindEntityKind(type);
    if (!kind || !kind->Has(KindRole::Produced)) return std::nullopt;
    return std::string(EntityTemplateFolder) + std::string(kind->name);
}

// Sword gives SwordEnemy, while Miner stays Miner: it has a twin but lacks EnemyFieldsTwin.
EntityType EnemyFieldedKind(EntityType requested) {
    const EntityKind* kind = FindEntityKind(requested);
    return kind && kind->Has(KindRole::EnemyFieldsTwin) ? kind->twin : requested;
}

}  // namespace engine
