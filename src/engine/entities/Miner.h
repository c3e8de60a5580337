#pragma once

#include "engine/world/Entity.h"
#include "platform/core/Ref.h"

namespace engine {

class Health;

// A unit that digs gold at a mine and carries it home; its work is its Mining component.
// A hit goes straight into its Health (a miner has no defence of its own to roll), and it
// dies when that runs out. Needs a Health and a DamageReceiver on its object when created.
class Miner final : public Entity {
    ENGINE_ENTITY_CLASS(Miner, Entity)

public:
    // Null when the object carries none.
    Health* GetHealth() const { return health_.Get(); }

    void Awake() override;

private:
    platform::Ref<Health> health_{};
};

}  // namespace engine
