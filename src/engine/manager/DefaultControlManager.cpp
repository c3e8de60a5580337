/*
 * Keeps a side's boosters in a two-level map, from entity type to booster to its strength and
 * on/off switch. Enabling creates or refreshes an entry, disabling only flips its switch, and both
 * queries read through Find.
 */
#include "engine/manager/DefaultControlManager.h"

namespace engine {

void DefaultControlManager::EnableBooster(EntityType entityType, IDBooster idBooster, int amount) {
    EffectMap& effects = boosterState_[entityType];
    if (auto it = effects.find(idBooster); it != effects.end()) {
        it->second.SetEnable(amount);
    } else {
        effects.emplace(idBooster, BoosterEffect(amount));
    }
}

// The entry and its strength stay in the map. After enabling with 3 and then disabling,
// IsBoosterEnable gives false while GetBoosterAmount still gives 3, so callers must check the
// switch separately.
void DefaultControlManager::DisableBooster(EntityType entityType, IDBooster idBooster) {
    auto kind = boosterState_.find(entityType);
    if (kind == boosterState_.end()) return;
    if (auto it = kind->second.find(idBooster); it != kind->second.end()) it->second.Enable = false;
}

bool DefaultControlManager::IsBoosterEnable(EntityType entityType, IDBooster idBooster) const {
    const BoosterEffect* effect = Find(entityType, idBooster);
    return effect != nullptr && effect->Enable;
}

int DefaultControlManager::GetBoosterAmount(EntityType entityType, IDBooster idBooster) const {
    const BoosterEffect* effect = Find(entityType, idBooster);
    return effect != nullptr ? effect->Amount : 0;
}

// Uses find rather than the subscript operator, so a query adds no empty entries.
const BoosterEffect* DefaultControlManager::Find(EntityType entityType, IDBooster idBooster) const {
    auto kind = boosterState_.find(entityType);
    if (kind == boosterState_.end()) return nullptr;
    auto it = kind->second.find(idBooster);
    return it != kind->second.end() ? &it->second : nullptr;
}

}  // namespace engine
