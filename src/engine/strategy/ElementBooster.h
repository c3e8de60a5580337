#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vocabulary/EntityType.h"
#include "engine/strategy/ConfigNode.h"

namespace engine {

// One effect of a booster as its document writes it. The texts are kept as written: they are
// only interpreted when the booster is fired, and an absent one fails that firing.
struct ElementBooster final {
    // The effect ("speed_attack"); see ParseIDBooster.
    std::optional<std::string> Id;
    // The unit kind the effect is for; see TargetType.
    std::optional<std::string> Target;
    // Strength; its unit depends on the effect.
    std::int32_t Amount = 0;
    // Seconds a timed effect lasts; unused by the effects that act once.
    std::int32_t TimeEffect = 0;

    // Reads {"id", "target", "amount", "time_effect"}; a missing number reads as 0.
    static ElementBooster Read(const ConfigNode& node);

    // The kind a booster target text names. Boosters reach only the kinds a player can field,
    // so every other text, "MinerEnemy" included, gives Unknown.
    static EntityType TargetType(std::string_view text);
};

}  // namespace engine
