/*
 * Enters three component classes in the shared registry under the names templates use for them.
 */
#include "engine/strategy/StrategyComponents.h"

#include "engine/strategy/Boostable.h"
#include "engine/strategy/BoosterControl.h"
#include "engine/strategy/HasBoosterEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

void RegisterStrategyComponents() {
    auto& registry = platform::ComponentRegistry::Instance();
    registry.Register<BoosterControl>("BoosterControl");
    registry.Register<Boostable>("Boostable");
    // Also binds the template field "boosterEffect" to the setter, which is how the component
    // receives its particle effect.
    registry.Register<HasBoosterEffect>("HasBoosterEffect").Field("boosterEffect", &HasBoosterEffect::SetBoosterEffect);
}

}  // namespace engine
