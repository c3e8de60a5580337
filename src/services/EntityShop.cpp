/*
 * Builds a shop from its packages and its type text, which is matched against a small table.
 */
#include "services/EntityShop.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "services/ConfigError.h"

namespace game {

namespace {

// A new shop type needs a row here, and its text added to the message in ParseType.
constexpr std::array<std::pair<std::string_view, ShopType>, 2> kShopTypes{{
    {"gems", ShopType::Gems},
    {"coins", ShopType::Coins},
}};

}  // namespace

EntityShop::EntityShop(std::string_view type, std::vector<ElementShop> elements)
    : Type(ParseType(type)), Elements(std::move(elements)) {}

ShopType EntityShop::ParseType(std::string_view type) {
    for (const auto& [text, value] : kShopTypes) {
        if (text == type) return value;
    }
    throw ConfigError(fmt::format("Unknown shop type \"{}\": expected \"gems\" or \"coins\"", type));
}

}  // namespace game
