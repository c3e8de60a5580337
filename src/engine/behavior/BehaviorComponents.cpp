/*
 * Ties two component types to string keys in the shared registry; templates find them by these
 * strings, not by the C++ names.
 */
#include "engine/behavior/BehaviorComponents.h"

#include "engine/behavior/CommonBehavior.h"
#include "engine/behavior/Soldiering.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

void RegisterBehaviorComponents() {
    auto& registry = platform::ComponentRegistry::Instance();
    registry.Register<Soldiering>("Soldiering");
    registry.Register<CommonBehavior>("CommonBehavior");
}

}  // namespace engine
