/*
 * Reads the shops of the purchase configuration into a map keyed by shop type. Parse checks each
 * shop's type first, because that decides how the prices of its packages are read, then hands the
 * finished list to the constructor to be indexed.
 */
#include "services/IAPConfig.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigRanges.h"

namespace game {

namespace {

// A shop's price in the store's currency.
constexpr double kMaxPrice = 1'000'000.0;

// A coin package costs whole gems: a fraction would be cut when paying, so 49.5 would charge 49
// and anything under 1 would be free.
float ReadGemPrice(const platform::JsonValue& price) {
    const double gems = price.AsDouble(0.0, kMaxPrice);
    if (gems != std::floor(gems)) price.Fail(fmt::format("is {}; a price in gems is a whole number", gems));
    // The cast loses nothing, as a float holds every whole number up to 1,000,000 exactly.
    return static_cast<float>(gems);
}

ElementShop ReadElement(const platform::JsonValue& node, ShopType type) {
    ElementShop element;
    element.Package = node.GetString("package");
    element.Amount = node.GetInt("amount", 0, ConfigRanges::MaxCoins);
    // A coin package must have a price. For a gem package it is optional, stays 0 when absent, and
    // may have a fraction such as 4.99.
    if (type == ShopType::Coins) {
        element.Price = ReadGemPrice(node.Member("price"));
    } else if (const std::optional<platform::JsonValue> price = node.TryMember("price")) {
        element.Price = price->AsFloat(0.0f, static_cast<float>(kMaxPrice));
    }
    return element;
}

}  // namespace

IAPConfig::IAPConfig(std::vector<EntityShop> shops) {
    for (EntityShop& shop : shops) {
        const ShopType type = shop.Type;
        // When two shops share a type, the later one replaces the earlier.
        entityShops_.insert_or_assign(type, std::move(shop));
    }
}

IAPConfig IAPConfig::Parse(const ConfigDocument& document) {
    std::vector<EntityShop> shops;
    for (const platform::JsonValue& shop : document.Root().Member("shops").Elements()) {
        const platform::JsonValue typeNode = shop.Member("type");
        const std::string typeText = typeNode.AsString();
        ShopType type{};
        // ParseType sees only the text, so its error is caught and raised again through the node
        // that held it.
        try {
            type = EntityShop::ParseType(typeText);
        } catch (const ConfigError&) {
            typeNode.Fail(fmt::format("is \"{}\"; expected \"gems\" or \"coins\"", typeText));
        }
        std::vector<ElementShop> elements;
        for (const platform::JsonValue& element : shop.Member("elements").Elements()) {
            elements.push_back(ReadElement(element, type));
        }
        // The text has already passed ParseType, so parsing it again in the constructor cannot
        // throw ConfigError.
        shops.emplace_back(typeText, std::move(elements));
    }
    return IAPConfig(std::move(shops));
}

}  // namespace game
