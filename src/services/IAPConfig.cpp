#include "services/IAPConfig.h"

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
constexpr float kMaxPrice = 1'000'000.0f;

ElementShop ReadElement(const platform::JsonValue& node, bool needsPrice) {
    ElementShop element;
    element.Package = node.GetString("package");
    element.Amount = node.GetInt("amount", 0, ConfigRanges::MaxCoins);
    const std::optional<platform::JsonValue> price = needsPrice ? node.Member("price") : node.TryMember("price");
    if (price) element.Price = price->AsFloat(0.0f, kMaxPrice);
    return element;
}

}  // namespace

IAPConfig::IAPConfig(std::vector<EntityShop> shops) {
    for (EntityShop& shop : shops) {
        const ShopType type = shop.Type;
        entityShops_.insert_or_assign(type, std::move(shop));
    }
}

IAPConfig IAPConfig::Parse(const ConfigDocument& document) {
    std::vector<EntityShop> shops;
    for (const platform::JsonValue& shop : document.Root().Member("shops").Elements()) {
        const platform::JsonValue typeNode = shop.Member("type");
        const std::string typeText = typeNode.AsString();
        ShopType type{};
        try {
            type = EntityShop::ParseType(typeText);
        } catch (const ConfigError&) {
            typeNode.Fail(fmt::format("is \"{}\"; expected \"gems\" or \"coins\"", typeText));
        }
        std::vector<ElementShop> elements;
        for (const platform::JsonValue& element : shop.Member("elements").Elements()) {
            elements.push_back(ReadElement(element, type == ShopType::Coins));
        }
        shops.emplace_back(typeText, std::move(elements));
    }
    return IAPConfig(std::move(shops));
}

}  // namespace game
