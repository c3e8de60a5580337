#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/strategy/EntityCreator.h"
#include "engine/strategy/MagicMinion.h"
#include "engine/strategy/MineCreator.h"
#include "vocabulary/EntityKind.h"
#include "vocabulary/EntityType.h"

namespace game {
class ConfigDocument;
class ConfigManager;
}  // namespace game

namespace engine {

// Whether the document holds a record for the kind itself; an enemy twin shares its ally twin's.
constexpr bool HasOwnCreatorRecord(const EntityKind& kind) {
    return kind.Has(KindRole::Produced) && !kind.Has(KindRole::EnemySide);
}

// The parsed "entity_creator" document: one creator record per produced kind of the kind table
// but the enemy twins, which share their ally twin's ("statue", "miner", ... "spear_legend"),
// the "mine" record and the "magic_minion" record.
//
// A member the document lacks is only an error when its record is asked for, so a document
// may leave out kinds that its battles never make; a member that is present must be whole.
class CreatorConfig final {
public:
    // Throws game::ConfigError naming the document and the place of a malformed value
    // ("sword.damage[1] is not a 32-bit integer", "archer.type ... unknown name").
    static CreatorConfig Parse(const game::ConfigDocument& document);
    // Parses the document stored under "entity_creator".
    static CreatorConfig Load(const game::ConfigManager& config);

    // The member whose record serves `kind` ("sword" for Sword and SwordEnemy, "archer_tower"
    // for ArcherTower); empty for Mine and Unknown, which have none.
    static std::optional<std::string> MemberOf(EntityType kind);

    // Null for Mine and Unknown. Throws game::ConfigError naming the kind and the member when
    // the document has no record for it.
    const IEntityCreator* GetEntityCreator(EntityType kind) const;
    // Throw game::ConfigError when the document has no such record.
    const IMineCreator& Mine() const;
    const IMagicMinion& MagicMinion() const;

    static constexpr std::size_t UnitMemberCount = CountKindsWhere(HasOwnCreatorRecord);

private:
    CreatorConfig() = default;

    std::array<std::optional<EntityCreator>, UnitMemberCount> creators_{};
    std::optional<MineCreator> mine_{};
    std::optional<engine::MagicMinion> magicMinion_{};
};

}  // namespace engine
