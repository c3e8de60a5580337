/*
 * Enters both components in the shared registry and ties Mining's template fields to its public
 * setters.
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
        .Field("bagGolds", &Mining::SetBagGolds, 0, 100'000'000)
        .Field("goldsEachDig", &Mining::SetGoldsEachDig, 0, 100'000'000)
        .Field("timeForEachDig", &Mining::SetTimeForEachDig, 0.0f, 600.0f);
    // No fields are listed, because a tower collects its parts from its own object in Awake and
    // Start.
    registry.Register<Towering>("Towering");
}

}  // namespace engine
