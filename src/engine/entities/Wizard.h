#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/entities/Soldier.h"
#include "platform/core/Ref.h"

namespace engine {

// The wizard: summons minions while it has room for them, and from where it stands casts
// magic bolts that burst among the enemy a second after each cast. While it summons it
// neither casts, nor closes in, nor walks to its post; once it has cast it summons no more.
//
// The battle sets MaxMinion, DelayForMininon and CurrentMinion before the wizard joins it.
class Wizard final : public Soldier {
    ENGINE_ENTITY_CLASS(Wizard, Soldier)

public:
    static constexpr const char* MagicPath = "Prefabs/Entities/Magic";
    // Seconds from a summoning reload to the minion's arrival, and from a cast to its bolt.
    static constexpr float SummonSeconds = 2.0f;
    static constexpr float CastSeconds = 1.0f;
    // How far ahead of the wizard, the way it faces, summonings and bolts start.
    static constexpr float ShootOffsetX = 0.9f;

    std::int32_t MaxMinion() const { return maxMinion_; }
    void SetMaxMinion(std::int32_t count) { maxMinion_ = count; }
    std::int32_t CurrentMinion() const { return currentMinion_; }
    void SetCurrentMinion(std::int32_t count) { currentMinion_ = count; }
    // Seconds between summoning reloads; read when the wizard joins the battle.
    std::int32_t DelayForMininon() const { return delayForMininon_; }
    void SetDelayForMininon(std::int32_t seconds) { delayForMininon_ = seconds; }
    bool IsSpawning() const override { return isSpawning_; }
    bool IsShooting() const { return isShooting_; }
    // The weapon's summoning cycle is running.
    bool SpawHadBegan() const { return spawHadBegan_; }
    bool IsFullOfMinion() const { return currentMinion_ >= maxMinion_; }
    // The summoned minions still counted.
    std::size_t MinionCount() const { return minionList_.size(); }

    // Begins the summoning cycle unless it runs already (the wizard walked out of a base).
    void StartToSpawn();
    // A summoning reload: summons when there is room, else ends the cycle.
    void OnSpawn(IWeapon::Spawn spawn);
    void OnShoot(IWeapon::Fire fire) override;
    void PrepareToFight() override;
    void AnimationMove() override { Play("Moving"); }
    void AnimationPushUp() override {}

protected:
    void Init() override;
    // Counts down minions that died, starting the summoning cycle again for each.
    void OnUpdate(float delta) override;
    // Throws the template loader's errors when the bolt template cannot be read.
    void SetupWeapon() override;

private:
    IWeapon* Weapon();

    std::int32_t maxMinion_ = 0;
    std::int32_t currentMinion_ = 0;
    std::int32_t delayForMininon_ = 0;
    bool isSpawning_ = false;
    bool isShooting_ = false;
    std::vector<platform::Ref<Entity>> minionList_{};
    bool spawHadBegan_ = false;
};

}  // namespace engine
