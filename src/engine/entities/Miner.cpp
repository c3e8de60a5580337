/*
 * Wires the miner's components together when it wakes: hits reported by the receiver lower its
 * Health, and Health running out kills it.
 */
#include "engine/entities/Miner.h"

#include "engine/combat/DamageReceiver.h"
#include "engine/combat/Health.h"
#include "platform/core/GameObject.h"

namespace engine {

void Miner::Awake() {
    health_ = gameObject().GetComponent<Health>();
    const platform::Ref<Miner> self(this);
    if (auto* receiver = gameObject().GetComponent<DamageReceiver>()) {
        // The reference is tested at each call because the callback may outlive the miner.
        receiver->SetOnTakeDamage([self](Entity& /*dealer*/, float amount) {
            if (Health* health = self ? self->GetHealth() : nullptr) health->TakeDamage(amount);
        });
    }
    if (Health* health = GetHealth()) {
        health->SetOnIncapacitated([self] {
            if (self) self->KillMe();
        });
    }
}

}  // namespace engine
