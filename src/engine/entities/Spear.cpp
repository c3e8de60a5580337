#include "engine/entities/Spear.h"

#include "engine/combat/DamageReceiver.h"
#include "services/AudioManager.h"
#include "services/ServiceLocator.h"
#include "platform/core/Ref.h"

namespace engine {

void Spear::Init() {
    Soldier::Init();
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
    game::ServiceLocator::Resolve<game::AudioManager>().PlaySound(game::Audio::Defense, &transform());
    Play("Idle");
}

}  // namespace engine
