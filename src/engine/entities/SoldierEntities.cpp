/*
 * Fills the shared component registry with the eight soldier classes, each under the text name
 * used to look it up. Giant and Boss also bind named fields to their setters, so a template value
 * reaches the object through the setter.
 */
#include "engine/entities/SoldierEntities.h"

#include "engine/entities/Archer.h"
#include "engine/entities/Boss.h"
#include "engine/entities/Giant.h"
#include "engine/entities/Healer.h"
#include "engine/entities/Minion.h"
#include "engine/entities/Spear.h"
#include "engine/entities/Sword.h"
#include "engine/entities/Wizard.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

void RegisterSoldierEntities() {
    auto& registry = platform::ComponentRegistry::Instance();
    registry.Register<Sword>("Sword");
    registry.Register<Archer>("Archer");
    registry.Register<Spear>("Spear");
    registry.Register<Wizard>("Wizard");
    registry.Register<Minion>("Minion");
    // The text is the key a template uses, so it must change together with the templates.
    registry.Register<Giant>("Giant").Field("attackEffect", &Giant::SetAttackEffect);
    registry.Register<Boss>("Boss")
        .Field("attackEffect", &Boss::SetAttackEffect)
        .Field("footEffect", &Boss::SetFootEffect);
    registry.Register<Healer>("Healer");
}

}  // namespace engine
