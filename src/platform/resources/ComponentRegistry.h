#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistration.h"
#include "platform/resources/ComponentType.h"
#include "platform/resources/ResourceKind.h"

namespace platform {

// The component classes that templates can name, one registry per process. The code that owns
// a class registers it from a plain start-up function:
//   void RegisterCombatComponents() {
//       ComponentRegistry::Instance().Register<Health>("Health").Field("bar", &Health::bar);
//   }
class ComponentRegistry final {
public:
    static ComponentRegistry& Instance();

    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Registering a class again under its name starts its field list afresh, so start-up
    // functions may run more than once (each test does); another class under a taken name
    // is a std::logic_error.
    template <class T>
        requires std::derived_from<T, Component> && std::default_initializable<T>
    ComponentRegistration<T> Register(std::string name) {
        static_assert(!std::is_same_v<T, Transform>, "templates set the Transform through position, rotation and scale");
        ComponentType& type = Add(
            std::move(name), typeid(T), [](GameObject& object) -> Component& { return *object.AddComponent<T>(); },
            [](const GameObject& object) -> Component* { return object.GetComponent<T>(); });
        return ComponentRegistration<T>(type);
    }

    const ComponentType* Find(std::string_view name) const;
    // Declares that field `field` of the class registered as `type` holds resource paths of
    // `kind`, for fields registered where their kind is not stated; throws std::logic_error
    // when the class or the field is not registered.
    void MarkResourceField(std::string_view type, std::string_view field, ResourceKind kind);
    // The name a class is registered under, else its C++ name (for error messages).
    std::string NameOf(std::type_index type) const;
    std::vector<std::string> typeNames() const;

private:
    ComponentRegistry() = default;
    ComponentType& Add(std::string name, std::type_index type, ComponentType::Factory factory, ComponentType::Finder finder);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
    std::unordered_map<std::type_index, std::string> names_;
};

}  // namespace platform
