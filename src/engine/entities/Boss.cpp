/*
 * Picks a blow for each attack, requests its animation and leaves the effect and the area damage
 * to a scheduled strike. The choice is made once per attack and captured, so the animation and the
 * effect match.
 */
#include "engine/entities/Boss.h"

#include "engine/components/SkeletalAnimation.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

namespace {

// Every sixth attack is the stomp.
constexpr std::int32_t kAttacksBeforeStomp = 5;

}  // namespace

void Boss::AnimationMove() {
    if (SkeletalAnimation* skeletal = Skeletal()) skeletal->SetAnimation(ActionAnimation::Walk, true);
}

void Boss::OnShoot(IWeapon::Fire /*fire*/) {
    if (!BeginAttack()) return;
    // Enemy() is used unchecked, which relies on BeginAttack refusing when there is no target.
    const platform::Vector3 point = Enemy()->transform().localPosition();
    const ActionAnimation attack = ChooseAttack();
    if (SkeletalAnimation* skeletal = Skeletal()) skeletal->SetAnimation(attack);
    ScheduleStrike([this, point, attack] {
        platform::ParticleSystem* effect = attack == ActionAnimation::Attack3 ? FootEffect() : AttackEffect();
        if (effect) effect->Play();
        StrikeArea(point);
    });
}

// From 0, five attacks raise the counter to 5; the sixth makes it 6, which exceeds
// kAttacksBeforeStomp, so the stomp replaces the random pick and the counter returns to 0.
ActionAnimation Boss::ChooseAttack() {
    ActionAnimation attack = platform::Random::Range(0, 2) == 1 ? ActionAnimation::Attack2 : ActionAnimation::Attack1;
    ++numAttack_;
    if (numAttack_ > kAttacksBeforeStomp) {
        attack = ActionAnimation::Attack3;
        numAttack_ = 0;
    }
    return attack;
}

}  // namespace engine
