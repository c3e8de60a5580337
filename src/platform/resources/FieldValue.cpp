#include "platform/resources/FieldValue.h"

#include <array>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "platform/resources/Prefab.h"

namespace platform {

namespace {

// Reads `count` numbers of an array, or fails naming the expected form.
template <size_t N>
std::array<float, N> ReadNumbers(const JsonValue& json, const FieldContext& ctx, size_t minCount,
                                 std::string_view form, std::array<float, N> defaults) {
    const rapidjson::Value& value = json.raw();
    bool ok = value.IsArray() && value.Size() >= minCount && value.Size() <= N;
    for (rapidjson::SizeType i = 0; ok && i < value.Size(); ++i) ok = value[i].IsNumber();
    if (!ok) ctx.Fail(fmt::format("expected {}, got {}", form, DescribeJson(json)));
    for (rapidjson::SizeType i = 0; i < value.Size(); ++i) defaults[i] = static_cast<float>(value[i].GetDouble());
    return defaults;
}

}  // namespace

std::string_view TextOf(const JsonValue& json, const FieldContext& ctx, std::string_view expected) {
    if (!json.raw().IsString()) ctx.Fail(fmt::format("expected {}, got {}", expected, DescribeJson(json)));
    return {json.raw().GetString(), json.raw().GetStringLength()};
}

std::string DescribeJson(const JsonValue& json) {
    const rapidjson::Value& value = json.raw();
    switch (value.GetType()) {
        case rapidjson::kNullType: return "null";
        case rapidjson::kFalseType:
        case rapidjson::kTrueType: return value.GetBool() ? "true" : "false";
        case rapidjson::kObjectType: return "an object";
        case rapidjson::kArrayType: return fmt::format("an array of {}", value.Size());
        case rapidjson::kStringType: return fmt::format("the string \"{}\"", std::string_view(value.GetString(), value.GetStringLength()));
        case rapidjson::kNumberType: return value.IsInt64() ? fmt::format("the number {}", value.GetInt64())
                                                             : fmt::format("the number {}", value.GetDouble());
    }
    return "an unknown value";
}

bool FieldValue<bool>::Read(const JsonValue& json, const FieldContext& ctx) {
    if (!json.raw().IsBool()) ctx.Fail("expected true or false, got " + DescribeJson(json));
    return json.raw().GetBool();
}

int FieldValue<int>::Read(const JsonValue& json, const FieldContext& ctx) {
    if (!json.raw().IsInt()) ctx.Fail("expected an integer, got " + DescribeJson(json));
    return json.raw().GetInt();
}

float FieldValue<float>::Read(const JsonValue& json, const FieldContext& ctx) {
    const double number = FieldValue<double>::Read(json, ctx);
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        ctx.Fail("expected a number within single precision, got " + DescribeJson(json));
    }
    return static_cast<float>(number);
}

double FieldValue<double>::Read(const JsonValue& json, const FieldContext& ctx) {
    if (!json.raw().IsNumber()) ctx.Fail("expected a number, got " + DescribeJson(json));
    return json.raw().GetDouble();
}

std::string FieldValue<std::string>::Read(const JsonValue& json, const FieldContext& ctx) {
    return std::string(TextOf(json, ctx, "a string"));
}

Vector2 FieldValue<Vector2>::Read(const JsonValue& json, const FieldContext& ctx) {
    const auto v = ReadNumbers<2>(json, ctx, 2, "[x, y]", {0, 0});
    return {v[0], v[1]};
}

Vector3 FieldValue<Vector3>::Read(const JsonValue& json, const FieldContext& ctx) {
    const auto v = ReadNumbers<3>(json, ctx, 2, "[x, y, z] or [x, y]", {0, 0, 0});
    return {v[0], v[1], v[2]};
}

Color FieldValue<Color>::Read(const JsonValue& json, const FieldContext& ctx) {
    const auto v = ReadNumbers<4>(json, ctx, 3, "[r, g, b, a] or [r, g, b]", {1, 1, 1, 1});
    return {v[0], v[1], v[2], v[3]};
}

std::shared_ptr<const Prefab> FieldValue<std::shared_ptr<const Prefab>>::Read(const JsonValue& json,
                                                                              const FieldContext& ctx) {
    if (json.raw().IsNull()) return nullptr;
    return ctx.LoadPrefab(TextOf(json, ctx, "a template path"));
}

std::optional<std::string_view> ReadReferencePath(const JsonValue& json, const FieldContext& ctx) {
    if (json.raw().IsNull()) return std::nullopt;
    return TextOf(json, ctx, "a path to an object of this template");
}

Ref<GameObject> FieldValue<Ref<GameObject>>::Read(const JsonValue& json, const FieldContext& ctx) {
    const auto path = ReadReferencePath(json, ctx);
    if (!path) return nullptr;
    return Ref<GameObject>(&ctx.FindObject(*path));
}

Ref<GameObject> ReadTemplateObject(const JsonValue& json, const FieldContext& ctx) {
    if (json.raw().IsNull()) return nullptr;
    return Ref<GameObject>(&ctx.LoadTemplate(TextOf(json, ctx, "a template path")));
}

std::vector<Ref<GameObject>> ReadTemplateObjectList(const JsonValue& json, const FieldContext& ctx) {
    return ReadList(json, ctx, &ReadTemplateObject);
}

}  // namespace platform
