#include "services/RegisterService.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace game {

namespace {

std::unordered_map<std::type_index, std::string>& ServiceNames() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

// "game::ui::Shop<int>" -> "Shop<int>": the class name without its namespaces.
std::string SimpleName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t templateStart = full.find('<');
    const std::size_t separator = full.rfind("::", templateStart);
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

}  // namespace

std::optional<std::string> RegisterService::CachedServiceName(std::type_index type) {
    const auto& names = ServiceNames();
    if (auto it = names.find(type); it != names.end()) return it->second;
    return std::nullopt;
}

std::string RegisterService::Cache(std::type_index type, std::string_view name) {
    return ServiceNames().emplace(type, std::string(name)).first->second;
}

void RegisterService::ThrowNotRegistered(std::type_index type) {
    throw ServiceError("The requested service is not registered: " + SimpleName(type));
}

}  // namespace game
