/*
 * Delays the march and idle animations, and turns each weapon shot into a delayed strike on a
 * living target.
 */
#include "engine/entities/Minion.h"

namespace engine {

void Minion::AnimationMove() {
    After(AnimationDelay, [this] { Play("Moving"); });
}

void Minion::AnimationIdle() {
    After(AnimationDelay, [this] { Play("Idle"); });
}

void Minion::OnShoot(IWeapon::Fire /*fire*/) {
    if (!BeginAttack()) return;
    Play("Attack");
    ScheduleStrike([this] { StrikeTarget(); });
}

}  // namespace engine
