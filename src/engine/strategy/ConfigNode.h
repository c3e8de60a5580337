#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

namespace game {
class ConfigDocument;
}

namespace engine {

// One value inside a parsed configuration document, with the path that leads to it, so that
// every complaint about the data says which document and which member ("boosters[2].price").
// Errors are game::ConfigError. The document must outlive every node taken from it.
class ConfigNode final {
public:
    static ConfigNode Root(const game::ConfigDocument& document);

    const rapidjson::Value& Value() const { return *value_; }
    // Empty for the root.
    const std::string& Path() const { return path_; }

    // Throws when this is not an object or lacks the member.
    ConfigNode Member(std::string_view member) const;
    // Empty when the member is absent; throws when this is not an object.
    std::optional<ConfigNode> TryMember(std::string_view member) const;
    // Throws when this is not an array.
    std::vector<ConfigNode> Elements() const;

    std::string AsString() const;
    std::int32_t AsInt() const;
    // Any JSON number, in single precision as the battle's numbers are.
    float AsFloat() const;
    // Throws when this is not an array or an element is not a 32-bit integer.
    std::vector<std::int32_t> AsIntArray() const;

    std::string GetString(std::string_view member) const { return Member(member).AsString(); }
    std::int32_t GetInt(std::string_view member) const { return Member(member).AsInt(); }
    float GetFloat(std::string_view member) const { return Member(member).AsFloat(); }
    std::vector<std::int32_t> GetIntArray(std::string_view member) const { return Member(member).AsIntArray(); }
    // Absent members read as empty; a present member of the wrong type still throws.
    std::optional<std::string> TryGetString(std::string_view member) const;
    std::int32_t GetIntOr(std::string_view member, std::int32_t fallback) const;

    // Throws game::ConfigError: "<document>: <path> <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    ConfigNode(const std::string* document, const rapidjson::Value* value, std::string path);
    void RequireObject() const;

    const std::string* document_ = nullptr;
    const rapidjson::Value* value_ = nullptr;
    std::string path_;
};

}  // namespace engine
