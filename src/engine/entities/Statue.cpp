/*
 * Wires the statue's own components together and reacts to what they report. Awake only registers
 * SetUp with the updater; SetUp then caches the components and hands them callbacks, so hits and
 * healing flow from the receiver into the health, and an incapacitated health leads to the
 * statue's fall. The gold spawner's reloads lead to a payout and a floating text. The cached
 * references stay null until SetUp has run, and a component the object lacks leaves its part of
 * the wiring out.
 */
#include "engine/entities/Statue.h"

#include <utility>

#include "engine/combat/AutoReloader.h"
#include "engine/combat/DamageReceiver.h"
#include "engine/combat/GoldSpawner.h"
#include "engine/combat/Health.h"
#include "engine/combat/RayWeapon.h"
#include "engine/combat/Shootable.h"
#include "engine/combat/StraightCaster.h"
#include "engine/components/FieldSounds.h"
#include "engine/components/GoldSpawnable.h"
#include "engine/manager/IGoldManager.h"
#include "engine/world/BattleClock.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/PoolableProvider.h"
#include "engine/world/Updater.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"
#include "platform/tween/TweenManager.h"

namespace engine {

Statue::Statue() { SetType(EntityType::Statue); }

void Statue::SetSunBeam(platform::Ref<platform::ParticleSystem> effect) { sunBeam_ = std::move(effect); }

void Statue::SetAddGoldText(std::shared_ptr<const platform::Prefab> text) { addGoldText_ = std::move(text); }

void Statue::ShowSunBeam() {
    if (platform::ParticleSystem* effect = SunBeam()) effect->Play();
}

void Statue::Awake() {
    Updater& updater = RequireComponent<Updater>();
    const platform::Ref<Statue> self(this);
    // The callback holds a Ref rather than a bare pointer, so a begin that comes after the statue
    // is gone does nothing; SetUp's callbacks do the same.
    updater.OnBegin([self] {
        if (self) self->SetUp();
    });
}

void Statue::SetUp() {
    platform::GameObject& object = gameObject();
    health_ = object.GetComponent<Health>();
    spawnable_ = object.GetComponent<GoldSpawnable>();
    shootable_ = object.GetComponent<Shootable>();
    const platform::Ref<Statue> self(this);

    if (auto* receiver = object.GetComponent<DamageReceiver>()) {
        receiver->SetOnTakeDamage([self](Entity& /*dealer*/, float amount) {
            Health* health = self ? self->GetHealth() : nullptr;
            if (!health) return;
            // Damage goes in first so that SoundBreak runs on the health this hit has left.
            health->TakeDamage(amount);
            health->SoundBreak();
        });
        receiver->SetOnGiveHealth([self](Entity& /*giver*/, float amount) {
            if (Health* health = self ? self->GetHealth() : nullptr) health->GiveHealth(amount);
        });
    }
    if (Health* health = GetHealth()) {
        health->SetOnIncapacitated([self] {
            if (self) self->OnIncapacitated();
        });
    }

    if (GoldSpawnable* spawnable = Spawnable()) {
        // Speed() is read here, so the reloader is built with the value the spawnable has at
        // set-up.
        auto spawner = std::make_unique<GoldSpawner>(WeaponType::Spawn, std::make_unique<AutoReloader>(spawnable->Speed()));
        spawner->SetSpawnCallback([self](IWeapon::Fire /*fire*/) {
            if (self) self->OnSpawn();
        });
        spawnable->SetSpawner(std::move(spawner)).SetSpawnPosition([] { return GoldSpawnPosition; });
    }

    if (Shootable* shootable = GetShootable()) {
        // Can throw when the ray template cannot be read; by then the damage, healing, fall and
        // gold callbacks are already installed.
        auto caster = std::make_unique<StraightCaster>(std::make_unique<PoolableProvider>(LaserRayPath));
        shootable->SetWeapon(std::make_unique<RayWeapon>(WeaponType::Ray, std::move(caster), *shootable))
            .SetShootPosition([] { return LaserShootPosition; });
    }
}

void Statue::OnIncapacitated() {
    FieldSounds::PlayStatueFall(BattleServices::Of(EntityManager(), "Statue").Audio(), transform());
    // The statue can fall in the middle of a laser shot, so the shot is ended before KillMe.
    if (Shootable* shootable = GetShootable()) {
        if (IWeapon* laser = shootable->Weapon()) laser->EndShoot();
    }
    KillMe();
}

void Statue::OnSpawn() {
    const GoldSpawnable* spawnable = Spawnable();
    if (!spawnable) return;
    // Whichever statue pays, the gold is the player's.
    if (IGoldManager* gold = EntityManager() ? EntityManager()->Managers().gold : nullptr) {
        gold->Spawn(FactionType::Ally, spawnable->GetGoldsSpawn());
    }
    ShowGoldText();
}

void Statue::ShowGoldText() {
    const GoldSpawnable* spawnable = Spawnable();
    if (!addGoldText_ || !spawnable) return;
    platform::GameObject* text = platform::Instantiate(*addGoldText_, &transform());
    platform::Transform& at = text->transform();
    const platform::Vector3 start = spawnable->SpawnPositions();
    // The text is a child of the statue, so these are local coordinates: a start at y 4 rises to y
    // 5 over 2 seconds.
    at.SetLocalPosition(start);
    const platform::Ref<platform::GameObject> shown(text);
    BattleClock::Scaled(BattleClock::Tweens().MoveLocal(at, start + platform::Vector3{0.0f, GoldTextRise, 0.0f},
                                                       GoldTextSeconds))
        .OnComplete([shown] {
            // The text can be gone before its rise ends; then there is nothing left to remove.
            if (!shown) return;
            shown->SetActive(false);
            platform::Destroy(shown.Get());
        });
    // It stays readable for the first half of its rise and fades out over the second.
    if (auto* mesh = text->GetComponent<platform::TextMesh>()) {
        // Waits 1 second, then takes 1 second, so alpha reaches 0 just as the 2-second rise ends;
        // the colour itself stays.
        BattleClock::Scaled(BattleClock::Tweens().To(*mesh, &platform::TextMesh::color, &platform::TextMesh::SetColor,
                                                     mesh->color().WithAlpha(0.0f), GoldTextSeconds * 0.5f))
            .SetDelay(GoldTextSeconds * 0.5f)
            .SetEase(platform::Ease::Linear);
    }
}

}  // namespace engine
