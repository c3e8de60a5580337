/*
 * Filters hits and heals before they reach the owner's callbacks. Both need a living dealer, and a
 * hit must also pass the defence roll. No health is changed here, so without a callback an amount
 * has no effect.
 */
#include "engine/combat/DamageReceiver.h"

#include "engine/combat/FactionComponent.h"
#include "engine/combat/Shootable.h"
#include "engine/world/Entity.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"

namespace engine {

void DamageReceiver::Awake() {
    shootable_ = platform::Ref<Shootable>(gameObject().GetComponent<Shootable>());
    faction_ = platform::Ref<FactionComponent>(gameObject().GetComponent<FactionComponent>());
}

void DamageReceiver::TakeDamage(Entity* dealer, float damage) {
    if (!dealer || !dealer->IsAlive()) return;
    if (Shootable* shootable = GetShootable()) {
        // The upper bound is exclusive for integers, so a defence of 30 blocks the draws 1 to 30,
        // or 30% of hits; 0 blocks none and 100 blocks all.
        const int draw = platform::Random::Range(1, 101);
        if (shootable->GetDefense() >= draw) {
            if (defenseCallback_) defenseCallback_();
            return;
        }
    }
    if (takeDamageCallback_) takeDamageCallback_(*dealer, damage);
}

void DamageReceiver::GiveHealth(Entity* dealer, float health) {
    if (!dealer || !dealer->IsAlive()) return;
    if (giveHealthCallback_) giveHealthCallback_(*dealer, health);
}

bool DamageReceiver::InRearArea() const {
    const FactionComponent* faction = GetFaction();
    return faction && faction->InRearArea();
}

}  // namespace engine
