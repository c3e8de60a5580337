/*
 * Registers the battlefield's entity classes with the component registry, binding each editor
 * value to the setter that receives it. The strings are the names templates refer to, so changing
 * one here breaks the templates that use it.
 */
#include "engine/entities/FieldEntities.h"

#include "engine/entities/ArcherTower.h"
#include "engine/entities/Base.h"
#include "engine/entities/DefenseArea.h"
#include "engine/entities/Mine.h"
#include "engine/entities/Miner.h"
#include "engine/entities/RearArea.h"
#include "engine/entities/Statue.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

void RegisterFieldEntities() {
    auto& registry = platform::ComponentRegistry::Instance();
    registry.Register<Miner>("Miner");
    // The numeric limits belong to this registration; code that calls the setters directly does
    // not pass through them.
    registry.Register<Mine>("Mine")
        .Field("maxGold", &Mine::SetMaxGold, 0, 100'000'000)
        .Field("maxMiner", &Mine::SetMaxMiner, 0, 1000)
        .Field("gold", &Mine::SetGold)
        .Field("heapPictures", &Mine::SetHeapPictures, platform::ResourceKind::Picture);
    registry.Register<Statue>("Statue").Field("sunBeam", &Statue::SetSunBeam).Field("addGoldText", &Statue::SetAddGoldText);
    registry.Register<ArcherTower>("ArcherTower").Field("isWait", &ArcherTower::SetIsWait);
    // Base and DefenseArea declare no values of their own, so the name is enough.
    registry.Register<Base>("Base");
    registry.Register<RearArea>("RearArea");
    registry.Register<DefenseArea>("DefenseArea");
}

}  // namespace engine
