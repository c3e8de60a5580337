/*
 * Registers the gold timer with the component registry, so that a template can give its payout
 * interval and base amount within fixed bounds.
 */
#include "engine/components/GoldComponents.h"

#include "engine/components/GoldSpawnable.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

void RegisterGoldComponents() {
    platform::ComponentRegistry::Instance()
        .Register<GoldSpawnable>("GoldSpawnable")
        .Field("speed", &GoldSpawnable::SetSpeed, 0.0f, 1000.0f)
        .Field("amount", &GoldSpawnable::SetAmount, 0, 100'000'000);
}

}  // namespace engine
