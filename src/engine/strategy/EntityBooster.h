#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/strategy/ElementBooster.h"
#include "vocabulary/BoosterType.h"
#include "engine/strategy/ConfigNode.h"

namespace engine {

// A booster kind as the shop sells it and the battle fires it.
class EntityBooster final {
public:
    // `type` is the kind's member name ("SwordRage"); std::invalid_argument for any other text.
    EntityBooster(std::string_view type, std::string name, std::string description, std::int32_t price,
                  std::vector<ElementBooster> elements);

    // Reads {"type", "name", "description", "price", "elements"}; all are required.
    static EntityBooster Read(const ConfigNode& node);

    BoosterType Type() const { return type_; }
    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    // Gems for one booster.
    std::int32_t Price() const { return price_; }
    // Applied in this order when the booster is fired.
    const std::vector<ElementBooster>& Elements() const { return elements_; }

private:
    BoosterType type_;
    std::string name_;
    std::string description_;
    std::int32_t price_ = 0;
    std::vector<ElementBooster> elements_;
};

}  // namespace engine
