/*
 * Stamps each bound task with the component named last, so SetOwner must come before the Bind
 * calls it covers.
 */
#include "platform/behavior/TaskBinder.h"

#include "platform/core/ClassName.h"
#include "platform/core/Component.h"

namespace platform {

void TaskBinder::SetOwner(Component* owner) {
    owner_ = Ref<Component>(owner);
    // typeid of the dereferenced pointer gives the derived class, not Component.
    ownerType_ = owner ? &typeid(*owner) : nullptr;
}

void TaskBinder::Add(Entry entry) {
    entry.owner = owner_;
    entry.ownerType = ownerType_;
    entries_.push_back(std::move(entry));
}

std::string TaskBinder::ClassName(const std::type_info& type) { return platform::ClassName(type); }

}  // namespace platform
