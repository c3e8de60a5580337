/*
 * Registers two component types with the shared registry and ties Mining's template fields to its
 * public setters, so template values take the same path as values set from code.
 */
#include "engine/behavior/MiningTowerBehaviors.h"

#include "engine/behavior/Mining.h"
#include "engine/behavior/Towering.h"
#include "engine/components/SkeletalAnimation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

void RegisterMiningTowerBehaviors() {
    auto& registry = platform::ComponentRegistry::Instance();
    registry.Register<Mining>("Mining")
        .Field("speedEffect", &Mining::SetSpeedEffect)
        .Field("skeletalAnimation", &Mining::SetSkeletalAnimation)
        .Field("bagGolds", &Mining::SetBagGolds)
        .Field("goldsEachDig", &Mining::SetGoldsEachDig)
        .Field("timeForEachDig", &Mining::SetTimeForEachDig);
    // No fields are registered here, so templates can name this component but set no values on it.
    registry.Register<Towering>("Towering");
}

}  // namespace engine
