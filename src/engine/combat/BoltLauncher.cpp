/*
 * Puts a bolt in the world and times its burst and removal. LaunchAt returns the bolt with the
 * number of its present shot, and the caller passes that number to BurstAfter or KillOnShot. Bolts
 * are reused, so a live pointer alone does not prove that a callback still concerns the same shot;
 * each callback checks both the Ref and the number.
 */
#include "engine/combat/BoltLauncher.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/combat/DamageDealer.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/Magic.h"
#include "engine/combat/ProjectilePlacement.h"
#include "engine/combat/Shootable.h"
#include "engine/combat/WeaponSounds.h"
#include "engine/world/BattleClock.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/IProvider.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace engine {

BoltLauncher::Launch BoltLauncher::LaunchAt(IProvider& provider, Shootable& shootable, platform::Vector3 position) {
    IEntityManager* world = shootable.EntityManager();
    if (!world) {
        throw std::logic_error(fmt::format("\"{}\" casts a bolt outside a battle world", shootable.gameObject().name()));
    }
    const FactionType faction = shootable.GetFaction();
    Entity* entity = provider.CreateInstance(*world, faction, nullptr);
    // The cast gives null for an entity of another class, which is reported by its object's name.
    auto* bolt = dynamic_cast<Magic*>(entity);
    if (!bolt) {
        throw std::logic_error(fmt::format("the bolt template \"{}\" is not a Magic", entity->gameObject().name()));
    }
    // Set again so that the bolt's skin follows its side.
    if (auto* factionComponent = bolt->gameObject().GetComponent<FactionComponent>()) factionComponent->SetFaction(faction);
    ProjectilePlacement::PlaceInView(*bolt, *world, position);
    // The shot is begun before the bolt is registered, so it enters the world already carrying the
    // number returned here.
    Launch launch{bolt, bolt->BeginShot(), bolt->gameObject().GetComponent<DamageDealer>()};
    world->AddEntity(*bolt);
    const Entity* shooter = shootable.GetEntity();
    WeaponSounds::PlayAttack(world->Services().Audio(), shooter ? shooter->Type() : EntityType::Unknown, bolt->transform());
    return launch;
}

// The Ref covers a destroyed bolt, the shot number one that has been launched again; in either
// case the call does nothing.
std::function<void()> BoltLauncher::KillOnShot(Magic& bolt, std::uint64_t shot) {
    return [ref = platform::Ref<Magic>(&bolt), shot] {
        if (Magic* live = ref.Get(); live && live->IsOnShot(shot)) live->KillMe();
    };
}

// The linger is counted from the burst, not from the launch: with a delay of 0.5 and a linger of
// 1, the burst comes at 0.5 s and the kill at 1.5 s. If the first check fails, neither happens.
void BoltLauncher::BurstAfter(Magic& bolt, std::uint64_t shot, float delay, float linger, std::function<void()> burst) {
    const platform::Ref<Magic> ref(&bolt);
    BattleClock::DelayedCall(
        delay,
        [ref, shot, linger, burst = std::move(burst)] {
            Magic* live = ref.Get();
            if (!live || !live->IsOnShot(shot)) return;
            burst();
            // The burst runs outside code and may destroy the bolt, so the Ref is read again
            // before the second timer is started.
            Magic* after = ref.Get();
            if (!after) return;
            BattleClock::DelayedCall(linger, KillOnShot(*after, shot),
                                                             platform::Ref<platform::Object>(&after->gameObject()));
        },
        platform::Ref<platform::Object>(&bolt.gameObject()));
}

}  // namespace engine
