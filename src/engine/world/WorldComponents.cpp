#include "engine/world/WorldComponents.h"

#include "engine/world/CollisionDetector.h"
#include "engine/world/HasBehavior.h"
#include "engine/world/Poolable.h"
#include "engine/world/Updater.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

void RegisterWorldComponents() {
    auto& registry = platform::ComponentRegistry::Instance();
    registry.Register<Updater>("Updater");
    // The behaviour activity overwrites the time step before every tick; a template may still set it.
    registry.Register<HasBehavior>("HasBehavior").Field("timeStep", &HasBehavior::SetTimeStep, 0.0f, 60.0f);
    registry.Register<CollisionDetector>("CollisionDetector");
    registry.Register<Poolable>("Poolable").Field("poolId", &Poolable::SetPoolId);
}

}  // namespace engine
