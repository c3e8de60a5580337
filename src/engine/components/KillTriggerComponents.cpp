/*
 * Binds the death reactions and the ghost to their template names. The droppers go through one
 * helper, so they share the same "ghostTemplate" key and setter.
 */
#include "engine/components/KillTriggerComponents.h"

#include "engine/components/BossDropper.h"
#include "engine/components/CountDown.h"
#include "engine/components/Dropper.h"
#include "engine/components/Ghost.h"
#include "engine/components/StatueBossDropper.h"
#include "engine/components/StatueDropper.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

namespace {

// D must derive from GhostDropper, because the setter bound here belongs to that base.
template <class D>
void RegisterDropper(platform::ComponentRegistry& registry, const char* name) {
    registry.Register<D>(name).Field("ghostTemplate", &GhostDropper::SetGhostTemplate);
}

}  // namespace

void RegisterKillTriggerComponents() {
    auto& registry = platform::ComponentRegistry::Instance();
    RegisterDropper<Dropper>(registry, "Dropper");
    RegisterDropper<BossDropper>(registry, "BossDropper");
    RegisterDropper<StatueDropper>(registry, "StatueDropper");
    RegisterDropper<StatueBossDropper>(registry, "StatueBossDropper");
    // Has no template fields: its callback is a function and is set from code.
    registry.Register<CountDown>("CountDown");
    registry.Register<Ghost>("Ghost");
}

}  // namespace engine
