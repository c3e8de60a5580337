/*
 * Works out class names and entity class chains from run-time type information and keeps them per
 * type. GetEntityTree builds its chain from the names GetName returns. Entries are not removed,
 * and map nodes stay put when the table grows, so returned references last as long as the cache.
 */
#include "engine/world/TypeCache.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/world/Entity.h"
#include "engine/world/IndexTree.h"

namespace engine {

namespace {

// The demangler allocates its result with malloc, hence the free deleter. On failure the mangled
// name is used.
std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      &std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

// Drops every enclosing scope ("engine::", "(anonymous namespace)::") outside template arguments.
std::string Unqualified(std::string_view name) {
    // Only a "::" at depth 0 moves the start: "engine::Pool<engine::Sword>" gives start 8 and so
    // "Pool<engine::Sword>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return std::string(name.substr(start));
}

}  // namespace

const std::string& TypeCache::GetName(std::type_index type) {
    auto it = names_.find(type);
    if (it == names_.end()) it = names_.emplace(type, Unqualified(Demangle(type.name()))).first;
    return it->second;
}

const std::vector<std::string>& TypeCache::GetEntityTree(const Entity& entity) {
    const std::type_index type(typeid(entity));
    auto it = trees_.find(type);
    if (it != trees_.end()) return it->second;

    const EntityClassInfo& own = entity.ClassInfo();
    // A class without its own declaration inherits ClassInfo from its base, which then names the
    // base's type.
    if (std::type_index(*own.type) != type) {
        throw std::logic_error(fmt::format("entity class {} does not declare its base with ENGINE_ENTITY_CLASS",
                                           GetName(type)));
    }
    std::vector<std::string> tree;
    // The walk stops at the class without a base, so that root is left out of the chain.
    for (const EntityClassInfo* info = &own; info->base; info = info->base) {
        tree.push_back(GetName(*info->type));
    }
    std::reverse(tree.begin(), tree.end());
    // Slot 0 of the index tree is the world's own list; the rest hold the chain.
    if (tree.size() > IndexTree::kSlots - 1) {
        // With 4 slots, a chain of 3 classes still fits. Nothing is stored before this check, so a
        // failing class throws on every call.
        throw std::logic_error(fmt::format("entity class {} is {} levels below Entity; at most {} fit its index tree",
                                           GetName(type), tree.size(), IndexTree::kSlots - 1));
    }
    return trees_.emplace(type, std::move(tree)).first->second;
}

}  // namespace engine
