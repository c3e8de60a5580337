#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/resources/ResourceKind.h"

namespace platform {

class Component;
class GameObject;
class FieldContext;
class JsonValue;

// A component class as templates see it: its name, how to add one to an object, how to find
// one on an object, and its settable fields.
class ComponentType final {
public:
    // Adds a new component of this class to `object` and returns it.
    using Factory = std::function<Component&(GameObject& object)>;
    // The first component of this class (or derived from it) on `object`, or null.
    using Finder = std::function<Component*(const GameObject& object)>;
    // Sets one field of `component` (always of this class) from a template value.
    using Setter = std::function<void(Component& component, const JsonValue& value, const FieldContext& ctx)>;

    ComponentType(std::string name, std::type_index type, Factory factory, Finder finder);
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    Component& AddTo(GameObject& object) const { return factory_(object); }
    Component* FindOn(const GameObject& object) const { return finder_(object); }

    // Throws std::logic_error when the class already declares a field of that name.
    void AddField(std::string name, Setter setter, ResourceKind resource = ResourceKind::None);
    const Setter* FindField(std::string_view name) const;
    std::vector<std::string> fieldNames() const;
    void ClearFields() { fields_.clear(); }

    // What the field's value names when it is a resource path (a string, or a list of them);
    // None for other fields and for names the class does not declare.
    ResourceKind ResourceOf(std::string_view field) const;
    // Declares that a field already added holds resource paths of `kind`; throws
    // std::logic_error for a field the class does not declare.
    void MarkResource(std::string_view field, ResourceKind kind);

private:
    struct Field {
        Setter setter;
        ResourceKind resource = ResourceKind::None;
    };

    std::string name_;
    std::type_index type_;
    Factory factory_;
    Finder finder_;
    std::map<std::string, Field, std::less<>> fields_;
};

}  // namespace platform
