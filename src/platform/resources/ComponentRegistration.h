#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/core/Component.h"
#include "platform/json/JsonValue.h"
#include "platform/resources/ComponentType.h"
#include "platform/resources/FieldContext.h"
#include "platform/resources/FieldValue.h"
#include "platform/resources/ResourceKind.h"

namespace platform {

// What a field target (a data member or a one-argument setter) stores, and on which class.
template <class Target>
struct FieldTarget;

template <class Owner, class V>
    requires(!std::is_function_v<V>)
struct FieldTarget<V Owner::*> {
    using Class = Owner;
    using Value = V;
};

template <class Owner, class R, class Arg>
struct FieldTarget<R (Owner::*)(Arg)> {
    using Class = Owner;
    using Value = std::remove_cvref_t<Arg>;
};

template <class Owner, class R, class Arg>
struct FieldTarget<R (Owner::*)(Arg) noexcept> {
    using Class = Owner;
    using Value = std::remove_cvref_t<Arg>;
};

template <class V>
concept TemplateReadable = requires(const JsonValue& value, const FieldContext& ctx) {
    { FieldValue<V>::Read(value, ctx) } -> std::convertible_to<V>;
};

// Another template by path, or a list of them.
template <class V>
inline constexpr bool IsTemplateValue =
    std::is_same_v<V, std::shared_ptr<const Prefab>> || std::is_same_v<V, std::vector<std::shared_ptr<const Prefab>>>;

template <class V>
struct EnumOf {
    using Type = V;
};
template <class E>
struct EnumOf<std::vector<E>> {
    using Type = E;
};

// Declares the template fields of component class T; returned by ComponentRegistry::Register.
// Targets are data members or setters of T or of a base class of T:
//   Register<Health>("Health").Field("maxHealth", &Health::SetMaxHealth).Field("bar", &Health::bar);
template <class T>
class ComponentRegistration final {
public:
    explicit ComponentRegistration(ComponentType& type) : type_(&type) {}

    // A plain value, a list, a reference to an object of the same instance by path, or another
    // template by path (std::shared_ptr<const Prefab>); the kind follows the target's type.
    // Fields of other templates are known as template paths (ResourceKind::Template).
    template <class Target>
    ComponentRegistration& Field(std::string name, Target target) {
        using V = typename FieldTarget<Target>::Value;
        static_assert(TemplateReadable<V>, "this field type cannot be read from a template; use Enum or Custom");
        constexpr ResourceKind resource = IsTemplateValue<V> ? ResourceKind::Template : ResourceKind::None;
        return Bind(std::move(name), target, resource, [](const JsonValue& v, const FieldContext& ctx) {
            return FieldValue<V>::Read(v, ctx);
        });
    }

    // A number that must lie from `min` to `max`; a value outside is an error naming the range.
    template <class Target>
        requires std::is_arithmetic_v<typename FieldTarget<Target>::Value>
    ComponentRegistration& Field(std::string name, Target target, typename FieldTarget<Target>::Value min,
                                 typename FieldTarget<Target>::Value max) {
        using V = typename FieldTarget<Target>::Value;
        return Bind(std::move(name), target, ResourceKind::None,
                    [min, max](const JsonValue& v, const FieldContext& ctx) {
                        const V value = FieldValue<V>::Read(v, ctx);
                        if (value < min || value > max) {
                            ctx.Fail(fmt::format("expected a number from {} to {}, got {}", min, max, value));
                        }
                        return value;
                    });
    }

    // A text field (or a list of them) that holds resource paths of `resource`, such as a tree
    // path or a picture path.
    template <class Target>
    ComponentRegistration& Field(std::string name, Target target, ResourceKind resource) {
        using V = typename FieldTarget<Target>::Value;
        static_assert(std::is_same_v<V, std::string> || std::is_same_v<V, std::vector<std::string>>,
                      "resource paths are held as std::string or a std::vector of them");
        return Bind(std::move(name), target, resource, [](const JsonValue& v, const FieldContext& ctx) {
            return FieldValue<V>::Read(v, ctx);
        });
    }

    // An enum (or a list of one) written by member name.
    template <class Target>
    ComponentRegistration& Enum(std::string name, Target target,
                                EnumNames<typename EnumOf<typename FieldTarget<Target>::Value>::Type> names) {
        using V = typename FieldTarget<Target>::Value;
        using E = typename EnumOf<V>::Type;
        static_assert(std::is_enum_v<E>, "Enum fields hold an enum or a std::vector of one");
        return Bind(std::move(name), target, ResourceKind::None,
                    [names = std::move(names)](const JsonValue& v, const FieldContext& ctx) {
                        if constexpr (std::is_same_v<V, E>) {
                            return ReadEnum(v, ctx, names);
                        } else {
                            return ReadEnumList(v, ctx, names);
                        }
                    });
    }

    // The template object of another template by resource path (Ref<GameObject>, or a list).
    template <class Target>
    ComponentRegistration& TemplateObject(std::string name, Target target) {
        using V = typename FieldTarget<Target>::Value;
        static_assert(std::is_same_v<V, Ref<GameObject>> || std::is_same_v<V, std::vector<Ref<GameObject>>>,
                      "TemplateObject fields hold a Ref<GameObject> or a std::vector of them");
        return Bind(std::move(name), target, ResourceKind::Template, [](const JsonValue& v, const FieldContext& ctx) {
            if constexpr (std::is_same_v<V, Ref<GameObject>>) {
                return ReadTemplateObject(v, ctx);
            } else {
                return ReadTemplateObjectList(v, ctx);
            }
        });
    }

    // Anything else: `set` receives the value and reports bad ones through ctx.Fail. A value
    // that is a resource path (or a list of them) names its kind in `resource`.
    ComponentRegistration& Custom(std::string name,
                                  std::function<void(T& component, const JsonValue& value, const FieldContext& ctx)> set,
                                  ResourceKind resource = ResourceKind::None) {
        type_->AddField(
            std::move(name),
            [set = std::move(set)](Component& c, const JsonValue& v, const FieldContext& ctx) {
                set(static_cast<T&>(c), v, ctx);
            },
            resource);
        return *this;
    }

private:
    template <class Target, class Read>
    ComponentRegistration& Bind(std::string name, Target target, ResourceKind resource, Read read) {
        static_assert(std::derived_from<T, typename FieldTarget<Target>::Class>,
                      "the field belongs to a class that the component does not derive from");
        type_->AddField(
            std::move(name),
            [target, read = std::move(read)](Component& c, const JsonValue& v, const FieldContext& ctx) {
                T& self = static_cast<T&>(c);
                if constexpr (std::is_member_function_pointer_v<Target>) {
                    (self.*target)(read(v, ctx));
                } else {
                    self.*target = read(v, ctx);
                }
            },
            resource);
        return *this;
    }

    ComponentType* type_;
};

}  // namespace platform
