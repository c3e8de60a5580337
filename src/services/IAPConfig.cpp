#include "services/IAPConfig.h"

#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "services/ConfigDocument.h"
#include "services/ConfigError.h"

namespace game {

namespace {

class ShopReader final {
public:
    explicit ShopReader(const std::string& key) : key_(key) {}

    [[noreturn]] void Fail(std::string_view path, std::string_view problem) const {
        throw ConfigError(fmt::format("Configuration document \"{}\": {} {}", key_, path, problem));
    }

    const rapidjson::Value* Find(const rapidjson::Value& object, std::string_view name) const {
        const auto it = object.FindMember(
            rapidjson::Value(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size()))));
        return it == object.MemberEnd() ? nullptr : &it->value;
    }

    const rapidjson::Value& Member(const rapidjson::Value& object, std::string_view path, std::string_view name) const {
        if (const rapidjson::Value* value = Find(object, name)) return *value;
        Fail(path, fmt::format("has no member \"{}\"", name));
    }

    const rapidjson::Value& Array(const rapidjson::Value& value, std::string_view path) const {
        if (!value.IsArray()) Fail(path, "is not an array");
        return value;
    }

    const rapidjson::Value& Object(const rapidjson::Value& value, std::string_view path) const {
        if (!value.IsObject()) Fail(path, "is not an object");
        return value;
    }

    ElementShop Element(const rapidjson::Value& value, const std::string& path, bool needsPrice) const {
        Object(value, path);
        ElementShop element;
        const rapidjson::Value& package = Member(value, path, "package");
        if (!package.IsString()) Fail(path + ".package", "is not a text");
        element.Package.assign(package.GetString(), package.GetStringLength());
        const rapidjson::Value& amount = Member(value, path, "amount");
        if (!amount.IsInt()) Fail(path + ".amount", "is not a 32-bit integer");
        element.Amount = amount.GetInt();
        const rapidjson::Value* price = needsPrice ? &Member(value, path, "price") : Find(value, "price");
        if (price) {
            if (!price->IsNumber()) Fail(path + ".price", "is not a number");
            element.Price = static_cast<float>(price->GetDouble());
        }
        return element;
    }

private:
    const std::string& key_;
};

}  // namespace

IAPConfig::IAPConfig(std::vector<EntityShop> shops) {
    for (EntityShop& shop : shops) {
        const ShopType type = shop.Type;
        entityShops_.insert_or_assign(type, std::move(shop));
    }
}

IAPConfig IAPConfig::Parse(const ConfigDocument& document) {
    const ShopReader reader(document.key());
    const rapidjson::Value& shopsValue = reader.Array(document.Member("shops"), "shops");
    std::vector<EntityShop> shops;
    for (rapidjson::SizeType i = 0; i < shopsValue.Size(); ++i) {
        const std::string path = fmt::format("shops[{}]", i);
        const rapidjson::Value& shop = reader.Object(shopsValue[i], path);
        const rapidjson::Value& typeValue = reader.Member(shop, path, "type");
        if (!typeValue.IsString()) reader.Fail(path + ".type", "is not a text");
        const std::string_view typeText(typeValue.GetString(), typeValue.GetStringLength());
        ShopType type{};
        try {
            type = EntityShop::ParseType(typeText);
        } catch (const ConfigError&) {
            reader.Fail(path + ".type", fmt::format("is \"{}\"; expected \"gems\" or \"coins\"", typeText));
        }
        const rapidjson::Value& elementsValue = reader.Array(reader.Member(shop, path, "elements"), path + ".elements");
        std::vector<ElementShop> elements;
        elements.reserve(elementsValue.Size());
        for (rapidjson::SizeType j = 0; j < elementsValue.Size(); ++j) {
            elements.push_back(
                reader.Element(elementsValue[j], fmt::format("{}.elements[{}]", path, j), type == ShopType::Coins));
        }
        shops.emplace_back(typeText, std::move(elements));
    }
    return IAPConfig(std::move(shops));
}

}  // namespace game
