#pragma once

#include "engine/world/Entity.h"
#include "platform/math/Vector3.h"

namespace engine {

// A fighting unit of either side; every unit kind derives from it.
class Soldier : public Entity {
    ENGINE_ENTITY_CLASS(Soldier, Entity)

public:
    // Knocks the unit down (a ray hit it); kinds with a fall animation play it.
    virtual void AnimationFall() {}

    // What the soldier's behaviour tasks call. The bodies here are the plain unit's until the
    // soldier's fight flow and animator are filled in.

    // The unit's place in its formation; zero until a formation manager sets it.
    platform::Vector3 DefensePosition() const { return defensePosition_; }
    void SetDefensePosition(platform::Vector3 position) { defensePosition_ = position; }

    virtual void AnimationMove() {}
    // To fill: plays the animator state "Idle".
    virtual void AnimationIdle() {}
    virtual void AnimationPushUp() {}
    // To fill: stops the skeletal animation.
    virtual void StopAnimation() {}
    // Requests a stop; OnAfterShoot carries it out.
    virtual void StopFighting() { willStopFighting_ = true; }
    // To fill: the rest of the stop (pending strike, approach task, weapon, target, state).
    void OnAfterShoot() {
        if (!willStopFighting_) return;
        willStopFighting_ = false;
    }
    // To fill: fails the waiting approach task.
    void StopAllTask() {
        StopFighting();
        OnAfterShoot();
    }
    bool WillStopFighting() const { return willStopFighting_; }
    // A wizard summoning minions ignores orders to walk to its post; the wizard overrides this.
    virtual bool IsSpawning() const { return false; }

private:
    platform::Vector3 defensePosition_{};
    bool willStopFighting_ = false;
};

}  // namespace engine
