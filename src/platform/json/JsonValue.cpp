#include "platform/json/JsonValue.h"

#include <fmt/core.h>

#include "platform/json/JsonDocument.h"

namespace platform {

JsonValue::JsonValue(const JsonDocument& document, const rapidjson::Value& value, std::string path)
    : document_(&document), value_(&value), path_(std::move(path)) {}

void JsonValue::RequireObject() const {
    if (!value_->IsObject()) Fail("is not a JSON object");
}

std::optional<JsonValue> JsonValue::TryMember(std::string_view name) const {
    RequireObject();
    const auto it = value_->FindMember(
        rapidjson::Value(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size()))));
    if (it == value_->MemberEnd()) return std::nullopt;
    std::string path = path_.empty() ? std::string(name) : fmt::format("{}.{}", path_, name);
    return JsonValue(*document_, it->value, std::move(path));
}

JsonValue JsonValue::Member(std::string_view name) const {
    if (std::optional<JsonValue> member = TryMember(name)) return *std::move(member);
    Fail(fmt::format("has no member \"{}\"", name));
}

std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Members() const {
    RequireObject();
    std::vector<std::pair<std::string_view, JsonValue>> members;
    members.reserve(value_->MemberCount());
    for (const auto& member : value_->GetObject()) {
        const std::string_view name(member.name.GetString(), member.name.GetStringLength());
        std::string path = path_.empty() ? std::string(name) : fmt::format("{}.{}", path_, name);
        members.emplace_back(name, JsonValue(*document_, member.value, std::move(path)));
    }
    return members;
}

std::vector<JsonValue> JsonValue::Elements() const {
    if (!value_->IsArray()) Fail("is not a JSON array");
    std::vector<JsonValue> elements;
    elements.reserve(value_->Size());
    for (rapidjson::SizeType i = 0; i < value_->Size(); ++i) {
        elements.emplace_back(*document_, (*value_)[i], fmt::format("{}[{}]", path_, i));
    }
    return elements;
}

std::string JsonValue::AsString() const {
    if (!value_->IsString()) Fail("is not a text");
    return std::string(value_->GetString(), value_->GetStringLength());
}

bool JsonValue::AsBool() const {
    if (!value_->IsBool()) Fail("is not true or false");
    return value_->GetBool();
}

template <class T>
T JsonValue::CheckRange(T value, T min, T max) const {
    if (value < min || value > max) Fail(fmt::format("is {}, outside {} to {}", value, min, max));
    return value;
}

std::int32_t JsonValue::AsInt(std::int32_t min, std::int32_t max) const {
    if (!value_->IsInt()) Fail("is not a 32-bit integer");
    return CheckRange(value_->GetInt(), min, max);
}

std::int64_t JsonValue::AsInt64(std::int64_t min, std::int64_t max) const {
    if (!value_->IsInt64()) Fail("is not a 64-bit integer");
    return CheckRange(value_->GetInt64(), min, max);
}

double JsonValue::AsDouble(double min, double max) const {
    if (!value_->IsNumber()) Fail("is not a number");
    return CheckRange(value_->GetDouble(), min, max);
}

float JsonValue::AsFloat(float min, float max) const {
    return static_cast<float>(AsDouble(static_cast<double>(min), static_cast<double>(max)));
}

std::vector<std::int32_t> JsonValue::AsIntArray(std::int32_t min, std::int32_t max) const {
    std::vector<std::int32_t> values;
    for (const JsonValue& element : Elements()) values.push_back(element.AsInt(min, max));
    return values;
}

std::optional<std::string> JsonValue::TryGetString(std::string_view member) const {
    std::optional<JsonValue> node = TryMember(member);
    if (!node) return std::nullopt;
    return node->AsString();
}

std::int32_t JsonValue::GetIntOr(std::string_view member, std::int32_t fallback, std::int32_t min,
                                 std::int32_t max) const {
    std::optional<JsonValue> node = TryMember(member);
    return node ? node->AsInt(min, max) : fallback;
}

std::string_view JsonValue::Where() const { return path_.empty() ? std::string_view("the document") : path_; }

void JsonValue::Fail(std::string_view problem) const {
    std::string message = fmt::format("{}: {} {}", document_->name(), Where(), problem);
    if (const std::optional<TextPosition> at = document_->PositionOf(*value_)) {
        message += fmt::format(" (line {}, column {})", at->line, at->column);
    }
    document_->Fail(message);
}

}  // namespace platform
