/*
 * Runs the swordsman's attack: BeginAttack may refuse it, otherwise the animation starts at once
 * and the scheduled strike halts movement before hitting.
 */
#include "engine/entities/Sword.h"

#include "engine/components/Move.h"
#include "platform/core/GameObject.h"

namespace engine {

void Sword::OnShoot(IWeapon::Fire /*fire*/) {
    if (!BeginAttack()) return;
    PlayWhileActive("Attack");
    ScheduleStrike([this] {
        if (Move* move = GetMove()) move->StopMoving();
        StrikeTarget();
    });
}

void Sword::PlayWhileActive(std::string_view state) {
    if (gameObject().activeInHierarchy()) Play(state);
}

}  // namespace engine
