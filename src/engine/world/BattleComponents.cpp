/*
 * Gathers the registration of all battle component classes behind one call, which has to run
 * before any battle template is loaded. It keeps no state of its own and only calls the
 * registration function of each group in turn.
 */
#include "engine/world/BattleComponents.h"

#include "engine/behavior/BehaviorComponents.h"
#include "engine/behavior/MiningTowerBehaviors.h"
#include "engine/combat/CombatComponents.h"
#include "engine/combat/WeaponComponents.h"
#include "engine/components/GoldComponents.h"
#include "engine/components/KillTriggerComponents.h"
#include "engine/components/UnitComponents.h"
#include "engine/entities/FieldEntities.h"
#include "engine/entities/SoldierEntities.h"
#include "engine/strategy/ProductionComponents.h"
#include "engine/strategy/StrategyComponents.h"
#include "engine/world/WorldComponents.h"
#include "platform/resources/PlatformComponents.h"

namespace engine {

// Can be repeated only as long as each function called here can be, so a newly added one must keep
// to that too.
void RegisterBattleComponents() {
    platform::RegisterPlatformComponents();
    RegisterWorldComponents();
    RegisterCombatComponents();
    RegisterWeaponComponents();
    RegisterUnitComponents();
    RegisterGoldComponents();
    RegisterKillTriggerComponents();
    RegisterFieldEntities();
    RegisterSoldierEntities();
    RegisterBehaviorComponents();
    RegisterMiningTowerBehaviors();
    RegisterProductionComponents();
    RegisterStrategyComponents();
}

}  // namespace engine
