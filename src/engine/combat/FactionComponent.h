#pragma once

#include <cstdint>
#include <string>

#include "engine/combat/DamageReceiver.h"
#include "engine/combat/Health.h"
#include "engine/world/EntityComponent.h"
#include "vocabulary/FactionType.h"
#include "vocabulary/ReceiverType.h"
#include "platform/core/Ref.h"

namespace engine {

// An entity's side, how it takes damage, quick links to its receiver and health (so that
// range queries need no lookups), its two area flags, and the choice of its skin. A skin is
// recorded as the entity's SkeletalAnimation skin name (when it has one) and worn by every
// picture under its visual body (HasBody, else its child "Body"), which then shows the skin's
// pictures where they exist.
class FactionComponent final : public EntityComponent {
public:
    FactionType Faction() const { return faction_; }
    // Also dresses units other than statues in the enemy's skin when `faction` is Enemy.
    void SetFaction(FactionType faction);
    bool IsEnemy() const { return faction_ == FactionType::Enemy; }
    // Counts every SetFaction of any component, so that a list kept by side knows when to renew.
    static std::uint64_t factionWrites() { return factionWrites_; }

    ReceiverType Receiver() const { return receiverType_; }
    void SetReceiver(ReceiverType type) { receiverType_ = type; }

    // Null when the entity has none or it was destroyed.
    DamageReceiver* GetDamageReceiver() const { return damageReceiver_.Get(); }
    void SetDamageReceiver(DamageReceiver* receiver) { damageReceiver_ = receiver; }
    engine::Health* GetHealth() const { return health_.Get(); }
    void SetHealth(engine::Health* health) { health_ = health; }

    // Past the centre of the field on the enemy's side.
    bool InEnemyArea() const { return inEnemyArea_; }
    void SetInEnemyArea(bool value) { inEnemyArea_ = value; }
    // Behind its own base, where range queries do not look.
    bool InRearArea() const { return inRearArea_; }
    void SetInRearArea(bool value) { inRearArea_ = value; }

    // Skin tier by total upgrade level: "Level0".."Level3", or "Enemy0".."Enemy3" for the
    // enemy side (levels 1-10 tier 0, 11-20 tier 1, 21-30 tier 2, above that tier 3).
    void SetSkinWithSkill(std::int32_t skill);
    // The statue's look by level number, cycling "statue1".."statue5".
    void SetSkinWithLevel(std::int32_t level);
    void SetSkin(const std::string& skin);

private:
    static inline std::uint64_t factionWrites_ = 0;

    FactionType faction_ = FactionType::Unknown;
    ReceiverType receiverType_ = ReceiverType::NotReceiver;
    platform::Ref<DamageReceiver> damageReceiver_{};
    platform::Ref<engine::Health> health_{};
    bool inEnemyArea_ = false;
    bool inRearArea_ = false;
};

}  // namespace engine
