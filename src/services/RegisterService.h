#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace game {

// Raised for a programming error around services: a type with no registration name or a
// service asked for before it was registered. Not meant to be caught.
class ServiceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The registration name an abstract service class carries as its static `Registration`
// member. Implementations declare none, so they are known by the name of the nearest base
// that does (ordinary name lookup finds exactly that one).
struct RegisterService final {
    std::string_view Name;

    // The registration name of `T`, cached per type after the first lookup.
    template <class T>
    static std::string GetServiceName();

    // The name cached for `type`, empty until GetServiceName has looked it up.
    static std::optional<std::string> CachedServiceName(std::type_index type);

private:
    static std::string Cache(std::type_index type, std::string_view name);
    [[noreturn]] static void ThrowNotRegistered(std::type_index type);
};

template <class T>
std::string RegisterService::GetServiceName() {
    const std::type_index type(typeid(T));
    if (auto cached = CachedServiceName(type)) return *cached;
    if constexpr (requires { { T::Registration.Name } -> std::convertible_to<std::string_view>; }) {
        return Cache(type, T::Registration.Name);
    } else {
        ThrowNotRegistered(type);
    }
}

}  // namespace game
