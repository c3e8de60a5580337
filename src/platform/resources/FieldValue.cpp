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
std::array<float, N> ReadNumbers(const rapidjson::Value& value, const FieldContext& ctx, size_t minCount,
                                 std::string_view form, std::array<float, N> defaults) {
    bool ok = value.IsArray() && value.Size() >= minCount && value.Size() <= N;
    for (rapidjson::SizeType i = 0; ok && i < value.Size(); ++i) ok = value[i].IsNumber();
    if (!ok) ctx.Fail(fmt::format("expected {}, got {}", form, DescribeJson(value)));
    for (rapidjson::SizeType i = 0; i < value.Size(); ++i) defaults[i] = static_cast<float>(value[i].GetDouble());
    return defaults;
}

}  // namespace

std::string DescribeJson(const rapidjson::Value& value) {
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

bool FieldValue<bool>::Read(const rapidjson::Value& value, const FieldContext& ctx) {
    if (!value.IsBool()) ctx.Fail("expected true or false, got " + DescribeJson(value));
    return value.GetBool();
}

int FieldValue<int>::Read(const rapidjson::Value& value, const FieldContext& ctx) {
    if (!value.IsInt()) ctx.Fail("expected an integer, got " + DescribeJson(value));
    return value.GetInt();
}

float FieldValue<float>::Read(const rapidjson::Value& value, const FieldContext& ctx) {
    if (!value.IsNumber()) ctx.Fail("expected a number, got " + DescribeJson(value));
    const double number = value.GetDouble();
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        ctx.Fail("expected a number within single precision, got " + DescribeJson(value));
    }
    return static_cast<float>(number);
}

double FieldValue<double>::Read(const rapidjson::Value& value, const FieldContext& ctx) {
    if (!value.IsNumber()) ctx.Fail("expected a number, got " + DescribeJson(value));
    return value.GetDouble();
}

std::string FieldValue<std::string>::Read(const rapidjson::Value& value, const FieldContext& ctx) {
    if (!value.IsString()) ctx.Fail("expected a string, got " + DescribeJson(value));
    return std::string(value.GetString(), value.GetStringLength());
}

Vector2 FieldValue<Vector2>::Read(const rapidjson::Value& value, const FieldContext& ctx) {
    const auto v = ReadNumbers<2>(value, ctx, 2, "[x, y]", {0, 0});
    return {v[0], v[1]};
}

Vector3 FieldValue<Vector3>::Read(const rapidjson::Value& value, const FieldContext& ctx) {
    const auto v = ReadNumbers<3>(value, ctx, 2, "[x, y, z] or [x, y]", {0, 0, 0});
    return {v[0], v[1], v[2]};
}

Color FieldValue<Color>::Read(const rapidjson::Value& value, const FieldContext& ctx) {
    const auto v = ReadNumbers<4>(value, ctx, 3, "[r, g, b, a] or [r, g, b]", {1, 1, 1, 1});
    return {v[0], v[1], v[2], v[3]};
}

std::shared_ptr<const Prefab> FieldValue<std::shared_ptr<const Prefab>>::Read(const rapidjson::Value& value,
                                                                              const FieldContext& ctx) {
    if (value.IsNull()) return nullptr;
    if (!value.IsString()) ctx.Fail("expected a template path, got " + DescribeJson(value));
    return ctx.LoadPrefab(std::string_view(value.GetString(), value.GetStringLength()));
}

std::optional<std::string_view> ReadReferencePath(const rapidjson::Value& value, const FieldContext& ctx) {
    if (value.IsNull()) return std::nullopt;
    if (!value.IsString()) ctx.Fail("expected a path to an object of this template, got " + DescribeJson(value));
    return std::string_view(value.GetString(), value.GetStringLength());
}

Ref<GameObject> FieldValue<Ref<GameObject>>::Read(const rapidjson::Value& value, const FieldContext& ctx) {
    const auto path = ReadReferencePath(value, ctx);
    if (!path) return nullptr;
    return Ref<GameObject>(&ctx.FindObject(*path));
}

Ref<GameObject> ReadTemplateObject(const rapidjson::Value& value, const FieldContext& ctx) {
    if (value.IsNull()) return nullptr;
    if (!value.IsString()) ctx.Fail("expected a template path, got " + DescribeJson(value));
    return Ref<GameObject>(&ctx.LoadTemplate(std::string_view(value.GetString(), value.GetStringLength())));
}

std::vector<Ref<GameObject>> ReadTemplateObjectList(const rapidjson::Value& value, const FieldContext& ctx) {
    if (!value.IsArray()) ctx.Fail("expected an array, got " + DescribeJson(value));
    std::vector<Ref<GameObject>> out;
    out.reserve(value.Size());
    for (rapidjson::SizeType i = 0; i < value.Size(); ++i) out.push_back(ReadTemplateObject(value[i], ctx.Element(i)));
    return out;
}

}  // namespace platform
