/*
 * Keeps the field table of one component class, a map from field name to a setter and a resource
 * kind. Registration fills it through AddField and can tag an entry afterwards with MarkResource;
 * both throw std::logic_error on a bad name. Lookups are lenient instead: an unknown name gives
 * null or None.
 */
#include "platform/resources/ComponentType.h"

#include <stdexcept>

#include <fmt/core.h>

namespace platform {

ComponentType::ComponentType(std::string name, std::type_index type, Factory factory, Finder finder)
    : name_(std::move(name)), type_(type), factory_(std::move(factory)), finder_(std::move(finder)) {}

void ComponentType::AddField(std::string name, Setter setter, ResourceKind resource) {
    // "type" is reserved because a template entry uses that key to name its component class.
    if (name.empty() || name == "type") {
        throw std::logic_error(fmt::format("component {}: \"{}\" cannot be a field name", name_, name));
    }
    if (fields_.contains(name)) {
        throw std::logic_error(fmt::format("component {}: field \"{}\" is declared twice", name_, name));
    }
    fields_.emplace(std::move(name), Field{std::move(setter), resource});
}

// The pointer aims into a map node, so adding further fields leaves it valid, but ClearFields
// invalidates it.
const ComponentType::Setter* ComponentType::FindField(std::string_view name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &it->second.setter;
}

ResourceKind ComponentType::ResourceOf(std::string_view field) const {
    auto it = fields_.find(field);
    return it == fields_.end() ? ResourceKind::None : it->second.resource;
}

void ComponentType::MarkResource(std::string_view field, ResourceKind kind) {
    auto it = fields_.find(field);
    if (it == fields_.end()) {
        throw std::logic_error(fmt::format("component {}: no field \"{}\" to mark as a resource path", name_, field));
    }
    it->second.resource = kind;
}

std::vector<std::string> ComponentType::fieldNames() const {
    std::vector<std::string> names;
    names.reserve(fields_.size());
    for (const auto& [name, field] : fields_) names.push_back(name);
    return names;
}

}  // namespace platform
