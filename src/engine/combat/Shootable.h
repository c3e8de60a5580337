#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/world/Entity.h"
#include "engine/world/EntityComponent.h"
#include "vocabulary/FactionType.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {

class FactionComponent;
class HasBoosterEffect;
class IControlManager;
class IWeapon;
class Move;

// The numbers of everything that attacks, shoots, summons or produces, and the driver of its
// one weapon. Every step it first follows its side's booster switches, then advances the
// weapon by the step scaled with both attack-speed factors (so upgrades and boosters make
// reloaders run faster rather than shortening their cooldowns).
class Shootable final : public EntityComponent {
public:
    using ShootPosition = std::function<platform::Vector3()>;

    // Attack interval in seconds.
    float Speed() const { return speed_; }
    void SetSpeed(float seconds) { speed_ = seconds; }

    // Damage values: a shot draws between the first two; the last one counts for strength
    // points. Projectiles share their shooter's array rather than copying it. Empty until set.
    const std::vector<float>& Amount() const;
    // Throws std::invalid_argument when fewer than two values are given.
    void SetAmount(std::vector<float> values);
    const std::shared_ptr<std::vector<float>>& SharedAmount() const { return amount_; }
    // Shares another Shootable's array (null leaves this one without damage values).
    void ShareAmount(std::shared_ptr<std::vector<float>> amount) { amount_ = std::move(amount); }

    // Damage of a charge (first) strike.
    float ChargeAmount() const { return chargeAmount_; }
    void SetChargeAmount(float value) { chargeAmount_ = value; }
    // Chance in percent to block a hit while standing.
    std::int32_t DefensePercent() const { return defensePercent_; }
    void SetDefensePercent(std::int32_t percent) { defensePercent_ = percent; }

    // Upgrade and booster factors: speeds multiply, damage is skill-added then boost-multiplied,
    // defence additions add up.
    float SkillSpeed() const { return skillSpeed_; }
    void SetSkillSpeed(float value) { skillSpeed_ = value; }
    float BoostSpeed() const { return boostSpeed_; }
    void SetBoostSpeed(float value) { boostSpeed_ = value; }
    float SkillDamage() const { return skillDamage_; }
    void SetSkillDamage(float value) { skillDamage_ = value; }
    float BoostDamage() const { return boostDamage_; }
    void SetBoostDamage(float value) { boostDamage_ = value; }
    std::int32_t SkillDefense() const { return skillDefense_; }
    void SetSkillDefense(std::int32_t value) { skillDefense_ = value; }
    std::int32_t BoostDefense() const { return boostDefense_; }
    void SetBoostDefense(std::int32_t value) { boostDefense_ = value; }

    // Which booster effects are applied now.
    bool BoosterSpeedEnable() const { return boosterSpeedEnable_; }
    bool BoosterDamageEnable() const { return boosterDamageEnable_; }
    bool BoosterDefenseEnable() const { return boosterDefenseEnable_; }
    bool BoosterLaserEnable() const { return boosterLaserEnable_; }

    // Where projectiles start, in the battle view; the zero vector without a function.
    platform::Vector3 ShootPositions() const;
    Shootable& SetShootPosition(ShootPosition function);

    // Null until set.
    IWeapon* Weapon() const { return weapon_.get(); }
    // Replaces the weapon. Continuations handed out by the old one become harmless.
    Shootable& SetWeapon(std::unique_ptr<IWeapon> weapon);

    // Set by the weapons' BeginShoot; null when none or destroyed.
    Entity* EnemyTarget() const { return enemyTarget_.Get(); }
    void SetEnemyTarget(Entity* target) { enemyTarget_ = target; }

    // One shot: a draw between the first two damage values, plus the upgrade's damage and
    // the player's bonus, times the damage booster. Throws std::logic_error without two values.
    float GetDamage() const;
    float GetDamageCharge() const;
    // Percent chance to block; 0 while the entity moves.
    std::int32_t GetDefense() const;
    // Unknown without a faction component.
    FactionType GetFaction() const;

    // The side's control manager read at registration; null outside a world that has one.
    IControlManager* ControlManager() const { return controlManager_; }

    void Awake() override;

private:
    void OnBegin();
    void OnUpdate(float delta);
    void ApplyBoosters();
    void ShowBoosterEffect();
    void StopBoosterEffect();
    // The player's flat damage bonus, added for both sides.
    float BonusDamage() const;

    ShootPosition shootPosition_{};
    // Shared so that a weapon stays alive while its own Update runs, even if a callback
    // replaces it meanwhile.
    std::shared_ptr<IWeapon> weapon_{};
    platform::Ref<Entity> enemyTarget_{};
    float speed_ = 0.0f;
    std::shared_ptr<std::vector<float>> amount_{};
    float chargeAmount_ = 0.0f;
    std::int32_t defensePercent_ = 0;
    float skillSpeed_ = 1.0f;
    float boostSpeed_ = 1.0f;
    float skillDamage_ = 0.0f;
    float boostDamage_ = 1.0f;
    std::int32_t skillDefense_ = 0;
    std::int32_t boostDefense_ = 0;
    // Owned by the battle assembly, which outlives every entity of the battle.
    IControlManager* controlManager_ = nullptr;
    platform::Ref<Move> move_{};
    platform::Ref<FactionComponent> faction_{};
    bool boosterSpeedEnable_ = false;
    bool boosterDamageEnable_ = false;
    bool boosterDefenseEnable_ = false;
    bool boosterLaserEnable_ = false;
};

}  // namespace engine
