#pragma once

#include <functional>
#include <utility>

#include "engine/world/EntityComponent.h"
#include "platform/core/Ref.h"

namespace engine {

class Entity;
class FactionComponent;
class Shootable;

// The part of an entity that takes damage and healing. It decides only whether a hit gets
// through (the defence roll); what a hit or heal does is up to the callbacks its owner
// installs (soldier, statue, miner).
class DamageReceiver final : public EntityComponent {
public:
    // The dealer's entity and the amount.
    using AmountCallback = std::function<void(Entity& dealer, float amount)>;
    using DefenseCallback = std::function<void()>;

    // Finds the entity's own Shootable (source of its defence) and faction component.
    void Awake() override;

    void SetOnTakeDamage(AmountCallback callback) { takeDamageCallback_ = std::move(callback); }
    void SetOnGiveHealth(AmountCallback callback) { giveHealthCallback_ = std::move(callback); }
    // Run instead of the damage callback when the defence roll blocks a hit.
    void SetOnDefense(DefenseCallback callback) { defenseCallback_ = std::move(callback); }

    // A hit from `dealer` (null or dead: dropped). With a Shootable, a draw from 1 to 100
    // at or below its defence blocks the hit.
    void TakeDamage(Entity* dealer, float damage);
    // Healing has no defence roll; a null or dead dealer's heal is dropped.
    void GiveHealth(Entity* dealer, float health);
    // The entity waits behind its base, where no one targets it.
    bool InRearArea() const;

    Shootable* GetShootable() const { return shootable_.Get(); }
    FactionComponent* GetFaction() const { return faction_.Get(); }

private:
    AmountCallback takeDamageCallback_{};
    AmountCallback giveHealthCallback_{};
    DefenseCallback defenseCallback_{};
    platform::Ref<Shootable> shootable_{};
    platform::Ref<FactionComponent> faction_{};
};

}  // namespace engine
