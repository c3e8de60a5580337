#pragma once

#include <functional>
#include <vector>

#include "engine/world/EntityComponent.h"
#include "vocabulary/SoldierState.h"

namespace engine {

class DamageReceiver;
class Entity;

// Delivers an attacker's damage (or healing) to receivers. The kinds differ in how they
// deliver; the base delivers nothing. Fight managers end matches through RemoveReceiver,
// which runs the stop-fight callback.
class DamageDealer : public EntityComponent {
public:
    using StartFight = std::function<void(Entity& enemy)>;
    using StopFight = std::function<void()>;

    ~DamageDealer() override = default;

    virtual void AddReceiver(DamageReceiver& receiver, float damage);
    virtual void AddReceivers(const std::vector<DamageReceiver*>& receivers, float damage);
    // The match with `receiver` has ended. `receiver` is null when it was destroyed meanwhile.
    virtual void RemoveReceiver(DamageReceiver* receiver);
    // A fighting soldier's dealer touched an enemy receiver.
    virtual void OnCollisionEntered(DamageReceiver& receiver);
    virtual void OnCollisionExited(DamageReceiver& receiver);
    // The reach that keeps a match alive in `state`, as a squared distance.
    virtual float GetRangeByState(SoldierState state);
    // The receiver is alive and within `range` (a squared distance) of this dealer, in x and y.
    virtual bool IsStillInRange(DamageReceiver& receiver, float range);

    // Reach in field units (not squared).
    float Range() const { return range_; }
    void SetRange(float range) { range_ = range; }
    // Squared distance to the enemy when the current fight began.
    float DistanceFromDealer() const { return distanceFromDealer_; }
    void SetDistanceFromDealer(float squaredDistance) { distanceFromDealer_ = squaredDistance; }

    const StartFight& StartFightCallback() const { return startFightCallback_; }
    const StopFight& StopFightCallback() const { return stopFightCallback_; }
    void SetOnStartFight(StartFight callback);
    void SetOnStopFight(StopFight callback);

protected:
    // Only the kinds are put on entities.
    DamageDealer() = default;

    // Calls `hit` for each receiver in list order, skipping one that an earlier hit destroyed.
    static void ForEachReceiver(const std::vector<DamageReceiver*>& receivers,
                                const std::function<void(DamageReceiver&)>& hit);

private:
    float range_ = 0.0f;
    float distanceFromDealer_ = 0.0f;
    StartFight startFightCallback_{};
    StopFight stopFightCallback_{};
};

}  // namespace engine
