#include "engine/components/UnitComponents.h"

#include "engine/components/Move.h"
#include "engine/components/SkeletalAnimation.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

void RegisterUnitComponents() {
    auto& registry = platform::ComponentRegistry::Instance();
    // Unit production sets the speed from configuration; a template's value serves the others.
    registry.Register<Move>("Move").Field("effect", &Move::SetEffect).Field("speed", &Move::SetSpeed, 0.0f, 100.0f);
    registry.Register<SkeletalAnimation>("SkeletalAnimation").Field("skinName", &SkeletalAnimation::SetSkin);
}

}  // namespace engine
