#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/strategy/IEntityCreator.h"

namespace engine {

// One creator record of the "entity_creator" document.
class EntityCreator final : public IEntityCreator {
public:
    // `type` is one of the kind names a creator record may carry ("Sword", "SwordEnemy", ...);
    // any other text, "Mine" and "Unknown" among them, throws std::invalid_argument naming it.
    EntityCreator(std::string_view type, std::int32_t health, std::vector<std::int32_t> damage,
                  std::int32_t damageCharge, float speedMove, float speedAttack, std::int32_t range,
                  std::int32_t cost, std::int32_t time);

    // The kind a record's "type" names; empty for a text outside the creator names.
    static std::optional<EntityType> TryParseType(std::string_view type);

    // The kind behind create button number `index` (1 to 6 the ally's Miner to Giant, 7 to 12
    // their enemy twins). Throws std::out_of_range naming the index for any other.
    static EntityType ConvertToEntityType(std::int32_t index);

    EntityType Type() const override { return type_; }
    std::int32_t Health() const override { return health_; }
    const std::vector<std::int32_t>& Damage() const override { return damage_; }
    std::int32_t DamageCharge() const override { return damageCharge_; }
    float SpeedMove() const override { return speedMove_; }
    float SpeedAttack() const override { return speedAttack_; }
    std::int32_t Range() const override { return range_; }
    std::int32_t Cost() const override { return cost_; }
    std::int32_t Time() const override { return time_; }

private:
    EntityType type_ = EntityType::Unknown;
    std::int32_t health_ = 0;
    std::vector<std::int32_t> damage_{};
    std::int32_t damageCharge_ = 0;
    float speedMove_ = 0.0f;
    float speedAttack_ = 0.0f;
    std::int32_t range_ = 0;
    std::int32_t cost_ = 0;
    std::int32_t time_ = 0;
};

}  // namespace engine
