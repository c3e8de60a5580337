#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonValue.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/FieldContext.h"

namespace platform {

class Prefab;

// Name table of an enum as templates write it ("Dynamic" -> BodyType::Dynamic).
template <class E>
using EnumNames = std::vector<std::pair<std::string, E>>;

// Reads a template value into a field of type T, failing through the context on a wrong type;
// the value is the context's own (ctx.value()), so the error names where it stands in the file.
// Supported: bool, int, float, double, std::string, Vector2 [x, y], Vector3 [x, y, z] (z may be
// left out), Color [r, g, b, a] (a may be left out), references to objects of the same instance
// by path (Ref<GameObject>, Ref<Transform>, Ref<SomeComponent>; null leaves them empty), other
// templates by resource path (std::shared_ptr<const Prefab>), and std::vector of any of these.
template <class T>
struct FieldValue;

// Short description of a JSON value's kind for error messages ("a string", "an array of 3").
std::string DescribeJson(const JsonValue& value);

// The text of a string value, or a failure "expected <expected>, got ..."; the view lives as
// long as the document.
std::string_view TextOf(const JsonValue& value, const FieldContext& ctx, std::string_view expected);

// Every element of a list field read by `read` with the element's own context, so an error
// names "field[index]" and the element's place.
template <class Read>
auto ReadList(const JsonValue& value, const FieldContext& ctx, Read read) {
    if (!value.raw().IsArray()) ctx.Fail("expected an array, got " + DescribeJson(value));
    std::vector<std::invoke_result_t<Read&, const JsonValue&, const FieldContext&>> out;
    out.reserve(value.raw().Size());
    for (std::size_t i = 0; i < value.raw().Size(); ++i) {
        const FieldContext element = ctx.Element(i);
        out.push_back(read(element.value(), element));
    }
    return out;
}

template <>
struct FieldValue<bool> {
    static bool Read(const JsonValue& value, const FieldContext& ctx);
};
template <>
struct FieldValue<int> {
    static int Read(const JsonValue& value, const FieldContext& ctx);
};
template <>
struct FieldValue<float> {
    static float Read(const JsonValue& value, const FieldContext& ctx);
};
template <>
struct FieldValue<double> {
    static double Read(const JsonValue& value, const FieldContext& ctx);
};
template <>
struct FieldValue<std::string> {
    static std::string Read(const JsonValue& value, const FieldContext& ctx);
};
template <>
struct FieldValue<Vector2> {
    static Vector2 Read(const JsonValue& value, const FieldContext& ctx);
};
template <>
struct FieldValue<Vector3> {
    static Vector3 Read(const JsonValue& value, const FieldContext& ctx);
};
template <>
struct FieldValue<Color> {
    static Color Read(const JsonValue& value, const FieldContext& ctx);
};
template <>
struct FieldValue<std::shared_ptr<const Prefab>> {
    static std::shared_ptr<const Prefab> Read(const JsonValue& value, const FieldContext& ctx);
};
template <>
struct FieldValue<Ref<GameObject>> {
    static Ref<GameObject> Read(const JsonValue& value, const FieldContext& ctx);
};

// A reference path as written, or empty for null.
std::optional<std::string_view> ReadReferencePath(const JsonValue& value, const FieldContext& ctx);

template <class C>
    requires std::derived_from<C, Component>
struct FieldValue<Ref<C>> {
    static Ref<C> Read(const JsonValue& value, const FieldContext& ctx) {
        const auto path = ReadReferencePath(value, ctx);
        if (!path) return nullptr;
        return Ref<C>(&ctx.FindComponent<C>(*path));
    }
};

template <class T>
struct FieldValue<std::vector<T>> {
    static std::vector<T> Read(const JsonValue& value, const FieldContext& ctx) {
        return ReadList(value, ctx, [](const JsonValue& element, const FieldContext& at) {
            return FieldValue<T>::Read(element, at);
        });
    }
};

// An enum value by name.
template <class E>
E ReadEnum(const JsonValue& value, const FieldContext& ctx, const EnumNames<E>& names) {
    if (value.raw().IsString()) {
        const std::string_view text(value.raw().GetString(), value.raw().GetStringLength());
        for (const auto& [name, member] : names) {
            if (name == text) return member;
        }
    }
    std::string expected;
    for (const auto& entry : names) expected += (expected.empty() ? "" : ", ") + entry.first;
    ctx.Fail(fmt::format("expected one of {}, got {}", expected, DescribeJson(value)));
}

template <class E>
std::vector<E> ReadEnumList(const JsonValue& value, const FieldContext& ctx, const EnumNames<E>& names) {
    return ReadList(value, ctx,
                    [&names](const JsonValue& element, const FieldContext& at) { return ReadEnum(element, at, names); });
}

// The template object of another template, by resource path (null leaves it empty).
Ref<GameObject> ReadTemplateObject(const JsonValue& value, const FieldContext& ctx);
std::vector<Ref<GameObject>> ReadTemplateObjectList(const JsonValue& value, const FieldContext& ctx);

}  // namespace platform
