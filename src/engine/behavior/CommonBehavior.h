#pragma once

#include "vocabulary/ControlCommand.h"
#include "engine/world/EntityComponent.h"
#include "platform/core/Ref.h"

namespace engine {

class Entity;
class FactionComponent;
class HasBehavior;
class IControlManager;

// The behaviour-tree tasks every kind of tree shares: the alive check, the side's command and
// waiting in battle time. Needs a HasBehavior on its object when it is created.
class CommonBehavior final : public EntityComponent {
public:
    bool IsAlive();
    bool IsRetreatCommand();
    bool IsDefenseCommand();
    bool IsAttackCommand();
    // Archer towers leave their posts while the army defends or attacks...
    bool IsTowerRetreatCommand();
    // ...and man them while it retreats.
    bool IsTowerDefenseCommand();
    // Keeps running until `duration` seconds of battle time have been counted; 0 ends at once.
    void WaitTime(float duration);
    // A wait whose length is drawn anew from [minDuration, maxDuration] at every tick, so it
    // tends to end earlier than one draw would.
    void WaitTime(float minDuration, float maxDuration);

    void Awake() override;
    void RegisterTasks(platform::TaskBinder& binder) override;

private:
    // The world's ControlManager for an Ally entity, else its EnemyControlManager. Throws
    // std::logic_error when the entity is in no world or the world lacks that manager.
    IControlManager& SideControlManager();
    ControlCommand Command();

    platform::Ref<Entity> entity_{};
    platform::Ref<HasBehavior> behavior_{};
    // Entities without one count as the Enemy side.
    platform::Ref<FactionComponent> faction_{};
};

}  // namespace engine
