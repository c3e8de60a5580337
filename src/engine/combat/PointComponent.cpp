/*
 * Adds up a unit's strength from the Health and Shootable components found at the time of the
 * call, while the faction component is looked up once in Awake.
 */
#include "engine/combat/PointComponent.h"

#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/combat/Shootable.h"
#include "platform/core/GameObject.h"

namespace engine {

void PointComponent::Awake() {
    faction_ = platform::Ref<FactionComponent>(gameObject().GetComponent<FactionComponent>());
}

FactionType PointComponent::GetFactionType() const {
    const FactionComponent* faction = faction_.Get();
    return faction ? faction->Faction() : FactionType::Unknown;
}

std::int32_t PointComponent::GetPoint() const {
    std::int32_t points = 0;
    if (const auto* health = gameObject().GetComponent<Health>()) {
        points += static_cast<std::int32_t>(health->GetCurrentHealth());
    }
    if (const auto* shootable = gameObject().GetComponent<Shootable>()) {
        const auto& amount = shootable->Amount();
        const float strongest = amount.empty() ? 0.0f : amount.back();
        // Each part loses its fraction before the sum: health 10.7 and damage 5.6 give 15, not 16.
        // A last value of 12 with 3 skill damage and a booster of 2 adds 30.
        points += static_cast<std::int32_t>((strongest + shootable->SkillDamage()) * shootable->BoostDamage());
    }
    return points;
}

}  // namespace engine
