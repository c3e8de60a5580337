/*
 * Runs the enemy side of a defence battle as a cycle of waves, waits and attack times. Awake
 * registers the set-up and the per-step callback; SetUp resets the state and sends the first wave.
 * OnStep then counts the delay, opens the attack time and forces the next wave if that time runs
 * out. The behaviour tree can call CreateNextAttackSoldier sooner, and both routes share the same
 * wave counter. When the counter is used up, EndGame reports the player's victory and stops the
 * stepping.
 */
#include "engine/strategy/EnemyControlDefense.h"

#include <numeric>

#include "engine/manager/ILevelManager.h"
#include "engine/strategy/EnemyStrategy.h"
#include "engine/world/Updater.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/core/GameObject.h"

namespace engine {

void EnemyControlDefense::Awake() {
    SetUpOnJoin();
    const platform::Ref<EnemyControlDefense> self(this);
    RequireComponent<Updater>().OnUpdate([self](float delta) {
        if (self) self->OnStep(delta);
    });
}

void EnemyControlDefense::SetUp() {
    // Has to come first: SendWave below needs the maxima and level manager it stores, and the
    // strategy supplies the timing.
    const EnemyStrategy& strategy = SetUpCommon();
    endgame_ = false;
    isInAttackTime_ = false;
    beAttacking_ = false;
    attackTimeProgress_ = 0.0f;
    time_ = 0.0f;
    numAttack_ = strategy.AttackTime();
    strategyAttackDelay_ = strategy.AttackDelay();
    attackDelay_ = CurrentLevel() > 9 ? FirstAttackDelayAboveLevel9 : strategyAttackDelay_;
    SendWave();
}

// Adds up all slots instead of testing each one, because a unit may be counted up in one slot and
// down in another: an enemy miner leaves +1 in slot 0 and -1 in slot 7, which sum to 0.
bool EnemyControlDefense::CurrentSoldierEmpty() const {
    const std::vector<std::int32_t>& counts = CurrentSoldier();
    return std::accumulate(counts.begin(), counts.end(), 0) == 0;
}

void EnemyControlDefense::CounterAttack() {
    beAttacking_ = true;
    Level().EnemyAttack();
}

bool EnemyControlDefense::CreateNextAttackSoldier() {
    if (endgame_) return false;
    time_ = 0.0f;
    // The wave from SetUp is part of the total. With "attack_time" 3, two calls lower the counter
    // to 2 and 1 and send a wave each; the third reaches 0 and ends the battle.
    --numAttack_;
    if (numAttack_ <= 0) return EndGame();
    attackDelay_ = strategyAttackDelay_;
    isInAttackTime_ = false;
    SendWave();
    return true;
}

bool EnemyControlDefense::EndGame() {
    if (endgame_) return false;
    // Set before the report, so a call back into this method during LevelCompleted finds the
    // battle over and does not report twice.
    endgame_ = true;
    Level().LevelCompleted(true);
    return true;
}

void EnemyControlDefense::OnStep(float delta) {
    if (!IsSetUp() || endgame_) return;
    if (isInAttackTime_) {
        time_ += delta;
        if (time_ >= TIME_NEXT_ATTACK) CreateNextAttackSoldier();
        return;
    }
    // With a delay of 10 s and steps of 0.5 s, twenty steps fill the progress and the next one
    // opens the attack time, adding nothing to time_.
    if (attackDelay_ > attackTimeProgress_) {
        attackTimeProgress_ += delta;
    } else {
        attackTimeProgress_ = 0.0f;
        isInAttackTime_ = true;
    }
}

void EnemyControlDefense::SendWave() {
    // Above the low-level bound the waves are a tenth as strong.
    const bool thin = LowLevel() < CurrentLevel();
    const std::vector<std::int32_t>& max = MaxSoldiers();
    ILevelManager& level = Level();
    // Slot 0 is skipped, so waves bring no miners.
    for (std::size_t i = 1; i < max.size(); ++i) {
        // Integer division drops the remainder: a maximum of 25 sends 2 units and one of 9 sends
        // none.
        const std::int32_t count = thin ? max[i] / 10 : max[i];
        const EntityType kind = ConvertToEntityType(static_cast<std::int32_t>(i));
        // The whole wave is requested in this call, with growing delays: the units of a kind get
        // 0, 0.5 and 1 s, and every kind starts again at 0.
        for (std::int32_t n = 0; n < count; ++n) level.CreateEnemyDefenseMode(kind, WaveInterval * static_cast<float>(n));
    }
}

void EnemyControlDefense::RegisterTasks(platform::TaskBinder& binder) {
    EnemyControl::RegisterTasks(binder);
    binder.Bind("IsInAttackTime", [this] { return IsInAttackTime(); });
    binder.Bind("IsAttacking", [this] { return IsAttacking(); });
    binder.Bind("CurrentSoldierEmpty", [this] { return CurrentSoldierEmpty(); });
    binder.Bind("HadMoreCounterAttack", [this] { return HadMoreCounterAttack(); });
    binder.Bind("CounterAttack", [this] {
        CounterAttack();
        return true;
    });
    // Once the battle is over both keep running: the tree has nothing left to do.
    binder.Bind("CreateNextAttackSoldier", [this] {
        if (CreateNextAttackSoldier()) platform::bt::Task::current().Succeed();
    });
    binder.Bind("EndGame", [this] {
        if (EndGame()) platform::bt::Task::current().Succeed();
    });
}

}  // namespace engine
