/*
 * Turns each accepted shot into an animation and a scheduled strike, and each defence its receiver
 * reports into a sound and the Idle state.
 */
#include "engine/entities/Spear.h"

#include "engine/combat/DamageReceiver.h"
#include "engine/world/BattleServices.h"
#include "services/AudioManager.h"
#include "platform/core/Ref.h"

namespace engine {

void Spear::Init() {
    Soldier::Init();
    // The Ref lets the callback notice a spear already destroyed.
    const platform::Ref<Spear> self(this);
    Receiver()->SetOnDefense([self] {
        if (self) self->OnDefense();
    });
}

void Spear::OnShoot(IWeapon::Fire /*fire*/) {
    if (!BeginAttack()) return;
    Play("Attack");
    ScheduleStrike([this] { StrikeTarget(); });
}

void Spear::OnDefense() {
    BattleServices::Of(EntityManager(), "Spear").Audio().PlaySound(game::Audio::Defense, &transform());
    Play("Idle");
}

}  // namespace engine
