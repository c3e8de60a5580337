#pragma once

#include <cstdint>
#include <vector>

#include "engine/strategy/EnemyControl.h"

namespace engine {

// The commander of battles fought statue against statue: it buys units up to the strategy's
// maxima (a miner whenever nothing else can be bought), sends the strategy's reinforcements
// once, and picks the enemy's command by comparing both armies' match points.
//
// Needs an Updater on its object; it sets up when it joins the world. The thresholds come
// from the "enemy_control" document, the low-level bound from the level store.
class EnemyControlDual final : public EnemyControl {
    ENGINE_ENTITY_CLASS(EnemyControlDual, EnemyControl)

public:
    void Awake() override;

    // Tasks.
    // One purchase decision: at most one unit, or a miner instead.
    void CheckToCreateEnemy();
    bool IsHadReinforcement() const { return isHadReinforcement_; }
    // Shows the player the notice and sends every reinforcement, free and uncounted.
    void CreateReinforcements();
    bool IsStrongerForAttack() const;
    bool IsWeakerForRetreat() const;
    bool IsWeekerForDefense() const;
    bool IsStatueWeekerForDefense() const;

    // The strategy's "reinforcements".
    const std::vector<std::int32_t>& Reinforcements() const { return reinforcements_; }
    // The tickets of the last lottery purchase, one kind index per ticket.
    const std::vector<std::int32_t>& Lotery() const { return lotery_; }
    float StrongerForAttack() const { return strongerForAttack_; }
    float WeakerForRetreat() const { return weakerForRetreat_; }
    float WeakerForDefense() const { return weakerForDefense_; }
    float StatueWeakerForDefense() const { return statueWeakerForDefense_; }

    void RegisterTasks(platform::TaskBinder& binder) override;

    // Seconds between reinforcements of one kind.
    static constexpr float ReinforcementInterval = 0.2f;

protected:
    // Throws game::ConfigError when "enemy_control" lacks a threshold or is malformed.
    void SetUp() override;

private:
    void PlainPurchase();
    void LotteryPurchase();
    void TryMiner();

    bool isHadReinforcement_ = false;
    std::vector<std::int32_t> reinforcements_{};
    std::vector<std::int32_t> lotery_{};
    float strongerForAttack_ = 0.0f;
    float weakerForRetreat_ = 0.0f;
    float weakerForDefense_ = 0.0f;
    float statueWeakerForDefense_ = 0.0f;
};

}  // namespace engine
