/*
 * Collects task entries and stamps each with the current owner, so SetOwner has to come before the
 * Add calls meant for that component.
 */
#include "platform/behavior/TaskBinder.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Component.h"

namespace platform {

void TaskBinder::SetOwner(Component* owner) {
    owner_ = Ref<Component>(owner);
    ownerType_ = owner ? &typeid(*owner) : nullptr;
}

void TaskBinder::Add(Entry entry) {
    entry.owner = owner_;
    entry.ownerType = ownerType_;
    entries_.push_back(std::move(entry));
}

std::string TaskBinder::ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw type name is used.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Namespaces say nothing a tree author needs.
    if (const size_t colon = name.rfind("::"); colon != std::string::npos && name.find('<') == std::string::npos) {
        // Turns game::Patrol into Patrol; template names are left whole, since the last :: might
        // lie inside their arguments.
        name.erase(0, colon + 2);
    }
    return name;
}

}  // namespace platform
