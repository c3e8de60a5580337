/*
 * Walks a parsed JSON document while keeping the path to each value, so that an error can name the
 * exact place. Root starts with an empty path, Member and Elements extend it, and the typed
 * readers check the JSON type before they read. Each failed check goes through Fail, which throws.
 * Nodes only point at the document's key and values, so the document must outlive them.
 */
#include "engine/strategy/ConfigNode.h"

#include <utility>

#include <fmt/format.h>

#include "services/ConfigDocument.h"
#include "services/ConfigError.h"

namespace engine {

ConfigNode::ConfigNode(const std::string* document, const rapidjson::Value* value, std::string path)
    : document_(document), value_(value), path_(std::move(path)) {}

ConfigNode ConfigNode::Root(const game::ConfigDocument& document) {
    return ConfigNode(&document.key(), &document.root(), std::string());
}

void ConfigNode::RequireObject() const {
    if (!value_->IsObject()) Fail("is not a JSON object");
}

// Absence gives an empty result, but asking a value that is not an object for a member still
// throws.
std::optional<ConfigNode> ConfigNode::TryMember(std::string_view member) const {
    RequireObject();
    // The key refers to the caller's characters without copying them; passing the length means the
    // view need not end in a zero.
    const auto it = value_->FindMember(
        rapidjson::Value(rapidjson::StringRef(member.data(), static_cast<rapidjson::SizeType>(member.size()))));
    if (it == value_->MemberEnd()) return std::nullopt;
    // From the root, "boosters" stays "boosters"; from "boosters[2]", "price" becomes
    // "boosters[2].price".
    std::string path = path_.empty() ? std::string(member) : fmt::format("{}.{}", path_, member);
    return ConfigNode(document_, &it->value, std::move(path));
}

ConfigNode ConfigNode::Member(std::string_view member) const {
    if (std::optional<ConfigNode> node = TryMember(member)) return *std::move(node);
    Fail(fmt::format("has no member \"{}\"", member));
}

std::vector<ConfigNode> ConfigNode::Elements() const {
    if (!value_->IsArray()) Fail("is not a JSON array");
    std::vector<ConfigNode> elements;
    elements.reserve(value_->Size());
    for (rapidjson::SizeType i = 0; i < value_->Size(); ++i) {
        elements.push_back(ConfigNode(document_, &(*value_)[i], fmt::format("{}[{}]", path_, i)));
    }
    return elements;
}

std::string ConfigNode::AsString() const {
    if (!value_->IsString()) Fail("is not a text");
    // The explicit length keeps text that contains a zero character whole.
    return std::string(value_->GetString(), value_->GetStringLength());
}

std::int32_t ConfigNode::AsInt() const {
    // Fractions and values beyond 32 bits, such as 3000000000, are refused, not rounded or cut.
    if (!value_->IsInt()) Fail("is not a 32-bit integer");
    return value_->GetInt();
}

float ConfigNode::AsFloat() const {
    if (!value_->IsNumber()) Fail("is not a number");
    return static_cast<float>(value_->GetDouble());
}

std::vector<std::int32_t> ConfigNode::AsIntArray() const {
    std::vector<std::int32_t> values;
    for (const ConfigNode& element : Elements()) values.push_back(element.AsInt());
    return values;
}

std::optional<std::string> ConfigNode::TryGetString(std::string_view member) const {
    std::optional<ConfigNode> node = TryMember(member);
    if (!node) return std::nullopt;
    return node->AsString();
}

// The fallback stands in only for an absent member; one that is present with another type, null
// included, throws.
std::int32_t ConfigNode::GetIntOr(std::string_view member, std::int32_t fallback) const {
    std::optional<ConfigNode> node = TryMember(member);
    return node ? node->AsInt() : fallback;
}

void ConfigNode::Fail(std::string_view problem) const {
    const std::string_view where = path_.empty() ? std::string_view("the document") : std::string_view(path_);
    throw game::ConfigError(fmt::format("Configuration document \"{}\": {} {}", *document_, where, problem));
}

}  // namespace engine
