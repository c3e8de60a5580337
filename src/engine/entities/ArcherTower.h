#pragma once

#include "engine/world/Entity.h"
#include "platform/math/Vector3.h"

namespace engine {

// A ranged unit that takes no damage. Towers appear when a side's units have retreated
// behind its base, man their posts while the army retreats, and walk home again when it
// defends or attacks; their work is their Towering component.
class ArcherTower final : public Entity {
    ENGINE_ENTITY_CLASS(ArcherTower, Entity)

public:
    // The tower's post, in the battle view; zero until its tower formation sets it.
    platform::Vector3 DefensePosition() const { return defensePosition_; }
    void SetDefensePosition(platform::Vector3 position) { defensePosition_ = position; }
    // A waiting tower stays home; the battle releases a side's towers when its units retreat.
    bool IsWait() const { return isWait_; }
    void SetIsWait(bool wait) { isWait_ = wait; }

    // Only stores the post: unlike a soldier's, the tower's state is left alone.
    void MoveToDefensePosition(platform::Vector3 position) override { defensePosition_ = position; }

private:
    platform::Vector3 defensePosition_{};
    bool isWait_ = true;
};

}  // namespace engine
