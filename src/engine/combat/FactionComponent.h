#pragma once

#include "engine/combat/DamageReceiver.h"
#include "engine/combat/Health.h"
#include "engine/world/EntityComponent.h"
#include "engine/world/FactionType.h"
#include "engine/world/ReceiverType.h"
#include "platform/core/Ref.h"

namespace engine {

// An entity's side, how it takes damage, and quick links to its receiver and health.
class FactionComponent : public EntityComponent {
public:
    FactionType Faction() const { return faction_; }
    void SetFaction(FactionType faction) { faction_ = faction; }
    bool IsEnemy() const { return faction_ == FactionType::Enemy; }

    ReceiverType Receiver() const { return receiverType_; }
    void SetReceiver(ReceiverType type) { receiverType_ = type; }

    // Null when the entity has none or it was destroyed.
    DamageReceiver* GetDamageReceiver() const { return damageReceiver_.Get(); }
    void SetDamageReceiver(DamageReceiver* receiver) { damageReceiver_ = receiver; }
    engine::Health* GetHealth() const { return health_.Get(); }
    void SetHealth(engine::Health* health) { health_ = health; }

private:
    FactionType faction_ = FactionType::Unknown;
    ReceiverType receiverType_ = ReceiverType::NotReceiver;
    platform::Ref<DamageReceiver> damageReceiver_{};
    platform::Ref<engine::Health> health_{};
};

}  // namespace engine
