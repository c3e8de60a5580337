#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/GameObject.h"
#include "platform/json/JsonValue.h"

namespace platform {

class Prefab;

// Where a template field is being set: the file it is written in, the instance root that its
// reference paths start from, the object and component it belongs to, the field's name and its
// value in the file. Custom field readers use it to resolve references and to report bad values.
class FieldContext final {
public:
    FieldContext(const Prefab& source, GameObject& root, GameObject& object, std::string_view componentType,
                 std::string_view field, JsonValue value);

    const Prefab& source() const { return *source_; }
    // Reference paths start here: the template instance's root, "" being the root itself.
    GameObject& root() const { return *root_; }
    GameObject& object() const { return *object_; }
    std::string_view componentType() const { return componentType_; }
    std::string_view field() const { return field_; }
    // The value being read: the field's, or the element's for an element context.
    const JsonValue& value() const { return value_; }

    // The same place for element `index` of a list field; errors then name "field[index]" and
    // the element's line and column. Fails when the value has no such element.
    FieldContext Element(size_t index) const;

    // The object at `path` from the root ("HealthBar", "Body/Sprite", "" = the root).
    GameObject& FindObject(std::string_view path) const;
    // The first component of class C on the object at `path`.
    template <class C>
    C& FindComponent(std::string_view path) const;
    // Another template by resource path, as a shared template or as its template object.
    std::shared_ptr<const Prefab> LoadPrefab(std::string_view path) const;
    GameObject& LoadTemplate(std::string_view path) const;

    // Throws a TemplateError naming the file, the object, the component, the field and the
    // line and column of the value.
    [[noreturn]] void Fail(std::string_view message) const;

    // "Root/Body/Sprite" for an object inside the instance under `root`.
    static std::string PathFromRoot(const GameObject& root, const GameObject& object);

private:
    [[noreturn]] void FailNoComponent(std::string_view path, std::type_index type) const;

    const Prefab* source_;
    GameObject* root_;
    GameObject* object_;
    std::string_view componentType_;
    std::string_view field_;
    JsonValue value_;
    long long index_ = -1;
};

template <class C>
C& FieldContext::FindComponent(std::string_view path) const {
    GameObject& target = FindObject(path);
    if (C* component = target.GetComponent<C>()) return *component;
    FailNoComponent(path, typeid(C));
}

}  // namespace platform
