/*
 * Holds the numbers of one unit kind and maps both type texts and create button numbers to kinds.
 * The constructor and TryParseType accept the same set of names, so a text can be tested before a
 * record is built from it.
 */
#include "engine/strategy/EntityCreator.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "vocabulary/EntityKind.h"

namespace engine {

EntityCreator::EntityCreator(std::string_view type, std::int32_t health, std::vector<std::int32_t> damage,
                             std::int32_t damageCharge, float speedMove, float speedAttack, std::int32_t range,
                             std::int32_t cost, std::int32_t time)
    : type_(ParseKindWith(KindRole::Produced, type, "EntityCreator type")),
      health_(health),
      damage_(std::move(damage)),
      damageCharge_(damageCharge),
      speedMove_(speedMove),
      speedAttack_(speedAttack),
      range_(range),
      cost_(cost),
      time_(time) {}

std::optional<EntityType> EntityCreator::TryParseType(std::string_view type) {
    return TryParseKindWith(KindRole::Produced, type);
}

EntityType EntityCreator::ConvertToEntityType(std::int32_t index) {
    // The player's buttons first, then their enemy twins in the same order.
    const auto buttons = static_cast<std::int32_t>(BuyableKinds.size());
    if (index < 1 || index > 2 * buttons) {
        throw std::out_of_range(fmt::format("EntityCreator: no unit kind has the create button {}", index));
    }
    // With six buttons, index 9 gives (9 - 1) % 6 = 2, the third buyable kind, and since 9 > 6 its
    // enemy twin is returned. The dereference relies on every kind in BuyableKinds having a twin.
    const EntityType bought = BuyableKinds[static_cast<std::size_t>((index - 1) % buttons)];
    return index <= buttons ? bought : *TwinOf(bought);
}

}  // namespace engine
