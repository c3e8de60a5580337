#pragma once

#include <cstdint>

#include "engine/strategy/EnemyControl.h"

namespace engine {

// The commander of the Defense mode: it sends the strategy's waves ("attack_time" of them,
// the first when it joins the world), waits "attack_delay" seconds of battle time before each
// attack time (200 s before the first one above level 9), counter-attacks, and declares the
// player's victory once the waves are used up. An attack time that lasts 60 s forces the
// next wave whether or not the last one was beaten.
//
// Needs an Updater on its object; it sets up when it joins the world and keeps its timing in
// the world's steps.
class EnemyControlDefense final : public EnemyControl {
    ENGINE_ENTITY_CLASS(EnemyControlDefense, EnemyControl)

public:
    // Seconds of attack time after which the next wave comes anyway.
    static constexpr float TIME_NEXT_ATTACK = 60.0f;
    // The first wait above level 9, in seconds, whatever the strategy says.
    static constexpr float FirstAttackDelayAboveLevel9 = 200.0f;
    // Seconds between the units of one kind in a wave.
    static constexpr float WaveInterval = 0.5f;

    void Awake() override;

    // Tasks.
    bool IsInAttackTime() const { return isInAttackTime_; }
    bool IsAttacking() const { return beAttacking_; }
    bool CurrentSoldierEmpty() const;
    bool HadMoreCounterAttack() const { return numAttack_ > 0; }
    void CounterAttack();
    // The next wave, or the end once no wave is left. True when it did something: a wave was
    // sent or the victory reported now; false, changing nothing, once the battle is over.
    // Completes no behaviour task itself (the tree's task succeeds on true).
    bool CreateNextAttackSoldier();
    // Reports the player's victory; true the first time only.
    bool EndGame();

    std::int32_t NumAttack() const { return numAttack_; }
    // Seconds to wait before the next attack time.
    float AttackDelay() const { return attackDelay_; }
    float AttackTimeProgress() const { return attackTimeProgress_; }
    bool IsEnded() const { return endgame_; }
    // Seconds of the current attack time.
    float Time() const { return time_; }

    void RegisterTasks(platform::TaskBinder& binder) override;

protected:
    void SetUp() override;

private:
    void OnStep(float delta);
    void SendWave();

    std::int32_t numAttack_ = 0;
    float attackDelay_ = 0.0f;
    float attackTimeProgress_ = 0.0f;
    bool isInAttackTime_ = false;
    bool beAttacking_ = false;
    bool endgame_ = false;
    float time_ = 0.0f;
    // The strategy's "attack_delay", for every wait after the first.
    float strategyAttackDelay_ = 0.0f;
};

}  // namespace engine
