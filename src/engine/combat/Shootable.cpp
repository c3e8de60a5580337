/*
 * Works out an attacker's damage and defence from base, upgrade and booster values, and drives its
 * weapon. Awake hooks into the entity's Updater, OnBegin then picks the control manager of the
 * entity's side, and OnUpdate reads that manager's booster switches before advancing the weapon. A
 * booster therefore counts from the very step in which its switch is seen.
 */
#include "engine/combat/Shootable.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/combat/FactionComponent.h"
#include "engine/combat/IWeapon.h"
#include "engine/components/Move.h"
#include "engine/manager/IControlManager.h"
#include "engine/strategy/HasBoosterEffect.h"
#include "engine/world/Entity.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"

namespace engine {

namespace {

// One shared empty vector gives Amount something to return by reference while no array is set.
const std::vector<float>& NoAmount() {
    static const std::vector<float> empty;
    return empty;
}

}  // namespace

const std::vector<float>& Shootable::Amount() const { return amount_ ? *amount_ : NoAmount(); }

void Shootable::SetAmount(std::vector<float> values) {
    if (values.size() < 2) {
        throw std::invalid_argument(fmt::format("Shootable on \"{}\": damage needs a lowest and a highest value, got {}",
                                                gameObject().name(), values.size()));
    }
    // A new array is made instead of writing into the old one, so a holder of the earlier
    // SharedAmount keeps the earlier values.
    amount_ = std::make_shared<std::vector<float>>(std::move(values));
}

platform::Vector3 Shootable::ShootPositions() const { return shootPosition_ ? shootPosition_() : platform::Vector3{}; }

Shootable& Shootable::SetShootPosition(ShootPosition function) {
    shootPosition_ = std::move(function);
    return *this;
}

Shootable& Shootable::SetWeapon(std::unique_ptr<IWeapon> weapon) {
    weapon_ = std::move(weapon);
    return *this;
}

float Shootable::BonusDamage() const {
    return static_cast<float>(BattleServices::Of(EntityManager(), "Shootable").BonusDamage());
}

// The booster multiplies the whole sum, not just the draw. With amounts 10 and 20, a draw of 14,
// skill damage 3, player bonus 2 and boost 2, the result is 2 * (14 + 3 + 2) = 38.
float Shootable::GetDamage() const {
    const std::vector<float>& amount = Amount();
    if (amount.size() < 2) {
        throw std::logic_error(fmt::format("Shootable on \"{}\" has no damage values to draw from", gameObject().name()));
    }
    const float value = platform::Random::Range(amount[0], amount[1]);
    return boostDamage_ * (value + skillDamage_ + BonusDamage());
}

// Uses the fixed charge amount with no draw, so it works without damage values: charge 30 with
// skill 3, bonus 2 and boost 2 gives 70.
float Shootable::GetDamageCharge() const { return boostDamage_ * (chargeAmount_ + skillDamage_ + BonusDamage()); }

std::int32_t Shootable::GetDefense() const {
    Move* move = move_.Get();
    // An entity without a Move component counts as standing and keeps its defence, for example 20
    // + 10 + 5 = 35.
    if (move && !move->IsStanding()) return 0;
    return defensePercent_ + skillDefense_ + boostDefense_;
}

FactionType Shootable::GetFaction() const {
    const FactionComponent* faction = faction_.Get();
    // Code that builds an entity piece by piece may add the faction after this component.
    if (!faction) faction = gameObject().GetComponent<FactionComponent>();
    return faction ? faction->Faction() : FactionType::Unknown;
}

void Shootable::Awake() {
    faction_ = gameObject().GetComponent<FactionComponent>();
    Updater& updater = RequireComponent<Updater>();
    // The callbacks hold a Ref instead of a bare pointer, so they do nothing once this component
    // is destroyed.
    const platform::Ref<Shootable> self(this);
    updater.OnBegin([self] {
        if (self) self->OnBegin();
    });
    updater.OnUpdate([self](float delta) {
        if (self) self->OnUpdate(delta);
    });
}

void Shootable::OnBegin() {
    // Looked up again because the faction may have been added after Awake; GetFaction below
    // depends on it.
    faction_ = gameObject().GetComponent<FactionComponent>();
    move_ = gameObject().GetComponent<Move>();
    IEntityManager* world = EntityManager();
    controlManager_ = nullptr;
    // Every side other than Ally, Unknown included, follows the enemy's control manager.
    if (world) controlManager_ = GetFaction() == FactionType::Ally ? world->Managers().control : world->Managers().enemyControl;
}

void Shootable::OnUpdate(float delta) {
    ApplyBoosters();
    // Both speed factors stretch the time the weapon sees: a step of 0.02 s with skill speed 1.5
    // and boost speed 2 advances it by 0.06 s.
    if (const std::shared_ptr<IWeapon> weapon = weapon_) weapon->Update(skillSpeed_ * delta * boostSpeed_);
}

void Shootable::ApplyBoosters() {
    IControlManager* control = controlManager_;
    const Entity* entity = GetEntity();
    if (!control || !entity) return;
    const EntityType type = entity->Type();

    // Each booster: its flag here, what starting it (with its amount, when it has one) and
    // ending it do. Read in this order at every step.
    struct Booster {
        IDBooster id;
        // A pointer to the member flag lets a single loop compare and update a different flag for
        // each row.
        bool Shootable::*enabled;
        bool usesAmount;
        void (*start)(Shootable& self, int amount);
        void (*end)(Shootable& self);
    };
    static constexpr Booster kBoosters[] = {
        {IDBooster::SpeedAttack, &Shootable::boosterSpeedEnable_, true,
         [](Shootable& self, int amount) {
             // The amount replaces the factor and is not added to it: 2 doubles the attack speed,
             // and ending the booster returns it to 1.
             self.boostSpeed_ = static_cast<float>(amount);
             self.ShowBoosterEffect();
         },
         [](Shootable& self) {
             self.boostSpeed_ = 1.0f;
             self.StopBoosterEffect();
         }},
        {IDBooster::Damage, &Shootable::boosterDamageEnable_, true,
         [](Shootable& self, int amount) { self.boostDamage_ = static_cast<float>(amount); },
         [](Shootable& self) { self.boostDamage_ = 1.0f; }},
        {IDBooster::Defense, &Shootable::boosterDefenseEnable_, true,
         [](Shootable& self, int amount) {
             self.boostDefense_ = amount;
             self.ShowBoosterEffect();
         },
         [](Shootable& self) {
             self.boostDefense_ = 0;
             self.StopBoosterEffect();
         }},
        {IDBooster::LaserAttack, &Shootable::boosterLaserEnable_, false,
         [](Shootable& self, int /*amount*/) {
             // The laser booster acts as the trigger itself, starting the weapon without a target
             // and ending it when the switch goes off.
             if (const std::shared_ptr<IWeapon> weapon = self.weapon_) weapon->BeginShoot(nullptr);
         },
         [](Shootable& self) {
             if (const std::shared_ptr<IWeapon> weapon = self.weapon_) weapon->EndShoot();
         }},
    };
    for (const Booster& booster : kBoosters) {
        const bool enable = control->IsBoosterEnable(type, booster.id);
        bool& enabled = this->*booster.enabled;
        // Only a change of the switch does anything, so start and end each run once per change.
        // The amount is read at that moment and stays in force until the booster is switched off.
        if (enable == enabled) continue;
        enabled = enable;
        if (enable) {
            booster.start(*this, booster.usesAmount ? control->GetBoosterAmount(type, booster.id) : 0);
        } else {
            booster.end(*this);
        }
    }
}

void Shootable::ShowBoosterEffect() {
    // The visual is optional: an entity without HasBoosterEffect still gets the booster's numbers.
    if (auto* effect = gameObject().GetComponent<HasBoosterEffect>()) effect->ShowBoosterEffect();
}

void Shootable::StopBoosterEffect() {
    if (auto* effect = gameObject().GetComponent<HasBoosterEffect>()) effect->StopBoosterEffect();
}

}  // namespace engine
