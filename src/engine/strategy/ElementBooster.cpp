/*
 * Turns one booster effect from its configuration node into an ElementBooster, passing bounds for
 * both numbers, and maps a target text to a unit kind, with Unknown for a text that is not a
 * booster target.
 */
#include "engine/strategy/ElementBooster.h"

#include "engine/strategy/ConfigNode.h"
#include "vocabulary/EntityKind.h"
#include "services/ConfigRanges.h"

namespace engine {

ElementBooster ElementBooster::Read(const ConfigNode& node) {
    ElementBooster element;
    element.Id = node.TryGetString("id");
    element.Target = node.TryGetString("target");
    element.Amount = node.GetIntOr("amount", 0, 0, game::ConfigRanges::MaxCoins);
    element.TimeEffect = node.GetIntOr("time_effect", 0, 0, game::ConfigRanges::MaxSeconds);
    return element;
}

EntityType ElementBooster::TargetType(std::string_view text) {
    return TryParseKindWith(KindRole::BoosterTarget, text).value_or(EntityType::Unknown);
}

}  // namespace engine
