/*
 * Gives the defaults that concrete dealers build on: adding receivers and touching them do
 * nothing, and the end of a match only runs the stop-fight callback, if one is set. Reach is
 * handled as squared distance, so GetRangeByState squares the range before its result goes to
 * IsStillInRange.
 */
#include "engine/combat/DamageDealer.h"

#include <utility>

#include "engine/combat/DamageReceiver.h"
#include "engine/combat/DistanceXY.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

void DamageDealer::AddReceiver(DamageReceiver& /*receiver*/, float /*damage*/) {}

void DamageDealer::AddReceivers(const std::vector<DamageReceiver*>& /*receivers*/, float /*damage*/) {}

void DamageDealer::RemoveReceiver(DamageReceiver* /*receiver*/) {
    if (stopFightCallback_) stopFightCallback_();
}

void DamageDealer::OnCollisionEntered(DamageReceiver& /*receiver*/) {}

void DamageDealer::OnCollisionExited(DamageReceiver& /*receiver*/) {}

float DamageDealer::GetRangeByState(SoldierState /*state*/) { return range_ * range_; }

// The limit is inclusive and already squared: with a range of 3 the caller passes 9, and a
// receiver exactly 3 units away still counts.
bool DamageDealer::IsStillInRange(DamageReceiver& receiver, float range) {
    return receiver.IsAlive() &&
           DistanceXY::DistancePower2(receiver.transform().localPosition(), transform().localPosition()) <= range;
}

void DamageDealer::SetOnStartFight(StartFight callback) { startFightCallback_ = std::move(callback); }

void DamageDealer::ForEachReceiver(const std::vector<DamageReceiver*>& receivers,
                                   const std::function<void(DamageReceiver&)>& hit) {
    // References are taken for the whole list before the first hit, since a hit may destroy a
    // later receiver; its Get then yields null instead of a dangling pointer.
    const std::vector<platform::Ref<DamageReceiver>> held(receivers.begin(), receivers.end());
    for (const platform::Ref<DamageReceiver>& receiver : held) {
        if (DamageReceiver* target = receiver.Get()) hit(*target);
    }
}

void DamageDealer::SetOnStopFight(StopFight callback) { stopFightCallback_ = std::move(callback); }

}  // namespace engine
