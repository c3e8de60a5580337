/*
 * Enters four component classes in the shared registry, each under a text key.
 */
#include "engine/strategy/ProductionComponents.h"

#include "engine/strategy/Creating.h"
#include "engine/strategy/Creator.h"
#include "engine/strategy/EnemyControlDefense.h"
#include "engine/strategy/EnemyControlDual.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

void RegisterProductionComponents() {
    auto& registry = platform::ComponentRegistry::Instance();
    // The key is the text templates use, so renaming a class must leave it alone or change the
    // templates too.
    registry.Register<Creator>("Creator");
    registry.Register<Creating>("Creating");
    registry.Register<EnemyControlDual>("EnemyControlDual");
    registry.Register<EnemyControlDefense>("EnemyControlDefense");
}

}  // namespace engine
