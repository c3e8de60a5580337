/*
 * Keeps one process-wide table of component types by name, plus a reverse table from C++ class to
 * name. Add fills both and returns the entry whose fields the caller then declares; the other
 * methods look entries up, so a type must be added before its fields can be marked.
 */
#include "platform/resources/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

namespace platform {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type, ComponentType::Factory factory,
                                      ComponentType::Finder finder) {
    if (name.empty()) throw std::logic_error("ComponentRegistry: a component type needs a name");
    if (auto it = types_.find(name); it != types_.end()) {
        if (it->second->type() != type) {
            throw std::logic_error(fmt::format("ComponentRegistry: \"{}\" is already registered for another class", name));
        }
        // Registering the same class again under its name empties the field list so it can be
        // declared afresh. The entry itself is reused, which keeps pointers from Find valid; the
        // new factory and finder are ignored.
        it->second->ClearFields();
        return *it->second;
    }
    // A class registered under several names keeps the first one here, and NameOf reports that.
    names_.try_emplace(type, name);
    auto owned = std::make_unique<ComponentType>(name, type, std::move(factory), std::move(finder));
    // Taken before `owned` is moved into the map; the object stays at its heap address, so the
    // reference remains good.
    ComponentType& added = *owned;
    types_.emplace(std::move(name), std::move(owned));
    return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

void ComponentRegistry::MarkResourceField(std::string_view type, std::string_view field, ResourceKind kind) {
    auto it = types_.find(type);
    if (it == types_.end()) {
        throw std::logic_error(fmt::format("ComponentRegistry: no component type \"{}\" to mark field \"{}\" of", type, field));
    }
    it->second->MarkResource(field, kind);
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    if (auto it = names_.find(type); it != names_.end()) return it->second;
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::vector<std::string> ComponentRegistry::typeNames() const {
    std::vector<std::string> names;
    names.reserve(types_.size());
    for (const auto& [name, type] : types_) names.push_back(name);
    return names;
}

}  // namespace platform
