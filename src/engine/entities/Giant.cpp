/*
 * Starts the attack picture at once and leaves the effect and area damage to a scheduled strike.
 */
#include "engine/entities/Giant.h"

#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

void Giant::OnShoot(IWeapon::Fire /*fire*/) {
    if (!BeginAttack()) return;
    // Copied now, so a target that moves away does not drag the blow along.
    const platform::Vector3 point = Enemy()->transform().localPosition();
    Play("Attack");
    ScheduleStrike([this, point] {
        if (platform::ParticleSystem* effect = AttackEffect()) effect->Play();
        StrikeArea(point);
    });
}

}  // namespace engine
