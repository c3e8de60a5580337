#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

namespace platform {

class JsonDocument;

// One value of a parsed JSON document with the path that leads to it ("entities[3].cost"), so
// that every complaint names the document, the member and where it stands in the text:
// "<document>: <path> <problem> (line L, column C)". Numbers are read with the range the reader
// allows, and a value outside it is an error naming the range. Errors go through the document's
// thrower. A value must not outlive its document.
class JsonValue final {
public:
    JsonValue(const JsonDocument& document, const rapidjson::Value& value, std::string path);

    const JsonDocument& document() const { return *document_; }
    const rapidjson::Value& raw() const { return *value_; }
    // Empty for the root.
    const std::string& path() const { return path_; }

    // Throws when this is not an object or lacks the member.
    JsonValue Member(std::string_view name) const;
    // Empty when the member is absent; throws when this is not an object.
    std::optional<JsonValue> TryMember(std::string_view name) const;
    // Throws when this is not an object.
    std::vector<std::pair<std::string_view, JsonValue>> Members() const;
    // Throws when this is not an array.
    std::vector<JsonValue> Elements() const;

    std::string AsString() const;
    bool AsBool() const;
    // Throws when this is not an integer from `min` to `max`.
    std::int32_t AsInt(std::int32_t min, std::int32_t max) const;
    std::int64_t AsInt64(std::int64_t min, std::int64_t max) const;
    // Any JSON number from `min` to `max`, in single precision as the battle's numbers are.
    float AsFloat(float min, float max) const;
    double AsDouble(double min, double max) const;
    // Throws when this is not an array or an element is not an integer from `min` to `max`.
    std::vector<std::int32_t> AsIntArray(std::int32_t min, std::int32_t max) const;

    std::string GetString(std::string_view member) const { return Member(member).AsString(); }
    bool GetBool(std::string_view member) const { return Member(member).AsBool(); }
    std::int32_t GetInt(std::string_view member, std::int32_t min, std::int32_t max) const {
        return Member(member).AsInt(min, max);
    }
    float GetFloat(std::string_view member, float min, float max) const { return Member(member).AsFloat(min, max); }
    std::vector<std::int32_t> GetIntArray(std::string_view member, std::int32_t min, std::int32_t max) const {
        return Member(member).AsIntArray(min, max);
    }
    // Absent members read as empty or the fallback; a present member of the wrong type or out of
    // range still throws.
    std::optional<std::string> TryGetString(std::string_view member) const;
    std::int32_t GetIntOr(std::string_view member, std::int32_t fallback, std::int32_t min, std::int32_t max) const;

    // The path, or "the document" for the root.
    std::string_view Where() const;
    // Throws "<document>: <path> <problem> (line L, column C)".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void RequireObject() const;
    template <class T>
    T CheckRange(T value, T min, T max) const;

    const JsonDocument* document_;
    const rapidjson::Value* value_;
    std::string path_;
};

}  // namespace platform
