/*
 * Lets templates set the payout interval and the base amount of a GoldSpawnable; the upgrade's
 * amount is not among the fields.
 */
#include "engine/components/GoldComponents.h"

#include "engine/components/GoldSpawnable.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

void RegisterGoldComponents() {
    platform::ComponentRegistry::Instance()
        .Register<GoldSpawnable>("GoldSpawnable")
        .Field("speed", &GoldSpawnable::SetSpeed)
        .Field("amount", &GoldSpawnable::SetAmount);
}

}  // namespace engine
