/*
 * Decides what the enemy buys and supplies the comparisons that guide its orders in statue
 * battles. SetUp loads the thresholds and the level's strategy, then opens the purchase gate. Each
 * CheckToCreateEnemy call picks the plain or the lottery purchase by level, and both can fall back
 * to a miner. The purchases compare the inherited counts with the maxima, while the strength tests
 * ask the level manager for fresh figures on each call.
 */
#include "engine/strategy/EnemyControlDual.h"

#include "engine/manager/ILevelManager.h"
#include "engine/manager/MatchPoint.h"
#include "engine/strategy/EnemyStrategy.h"
#include "engine/world/BattleServices.h"
#include "services/ConfigDocument.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/math/Random.h"

namespace engine {

namespace {

// The thresholds compare the two armies' strengths as fractions of one another.
constexpr float kMaxRatio = 10.0f;

}  // namespace

void EnemyControlDual::Awake() { SetUpOnJoin(); }

void EnemyControlDual::SetUp() {
    const game::ConfigDocument thresholds = game::ConfigDocument::Load(
        BattleServices::Of(EntityManager(), "EnemyControlDual").Config(), game::ConfigKey::EnemyControl);
    // All four thresholds are read into locals before anything is stored, so a bad document throws
    // while the commander's earlier state is still whole.
    const float strongerForAttack = thresholds.GetFloat("stronger_for_attack", 0.0f, kMaxRatio);
    const float weakerForRetreat = thresholds.GetFloat("weaker_for_retreat", 0.0f, kMaxRatio);
    const float weakerForDefense = thresholds.GetFloat("weaker_for_defense", 0.0f, kMaxRatio);
    const float statueWeakerForDefense = thresholds.GetFloat("statue_weaker_for_defense", 0.0f, kMaxRatio);

    const EnemyStrategy& strategy = SetUpCommon();
    strongerForAttack_ = strongerForAttack;
    weakerForRetreat_ = weakerForRetreat;
    weakerForDefense_ = weakerForDefense;
    statueWeakerForDefense_ = statueWeakerForDefense;
    isHadReinforcement_ = false;
    // CheckToCreateEnemy does nothing while the gate is closed, so each battle has to start with
    // it open.
    SetReadyToCreateNewEntity(true);
    reinforcements_ = strategy.Reinforcements();
    lotery_.clear();
}

void EnemyControlDual::CheckToCreateEnemy() {
    if (!IsReadyToCreateNewEntity()) return;
    // A level equal to the bound still buys plainly: with a bound of 10, level 10 does and level
    // 11 uses the lottery.
    if (LowLevel() < CurrentLevel()) {
        LotteryPurchase();
    } else {
        PlainPurchase();
    }
}

// Gives each kind below its maximum the same chance, however many units it lacks. If there is no
// such kind, or the purchase is refused, the turn goes to TryMiner.
void EnemyControlDual::PlainPurchase() {
    const std::vector<std::int32_t>& max = MaxSoldiers();
    const std::vector<std::int32_t>& current = CurrentSoldier();
    std::vector<std::int32_t> candidates;
    for (std::size_t i = 1; i < max.size(); ++i) {
        if (current[i] < max[i]) candidates.push_back(static_cast<std::int32_t>(i));
    }
    if (!candidates.empty()) {
        const std::int32_t index = candidates[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(candidates.size())))];
        // Closed before the request and opened again on either outcome, so a purchase check made
        // during CreateNewEnemy returns at once unless AddSoldier has already reopened the gate.
        SetReadyToCreateNewEntity(false);
        if (Level().CreateNewEnemy(ConvertToEntityType(index))) {
            SetReadyToCreateNewEntity(true);
            return;
        }
    }
    TryMiner();
}

// Weights the draw by each kind's maximum. With maxima 10 and 5 and counts 4 and 2, both kinds
// qualify and put in 10 and 5 tickets, so the first is drawn with a chance of 10 in 15. At a count
// of 5 the first would drop out, as 2 * 5 is not below 10.
void EnemyControlDual::LotteryPurchase() {
    const std::vector<std::int32_t>& max = MaxSoldiers();
    const std::vector<std::int32_t>& current = CurrentSoldier();
    lotery_.clear();
    for (std::size_t i = 1; i < max.size(); ++i) {
        // A kind at half its maximum or more gets no ticket, so the army stays thinner.
        if (2 * current[i] < max[i]) lotery_.insert(lotery_.end(), static_cast<std::size_t>(max[i]),
                                                    static_cast<std::int32_t>(i));
    }
    // Unlike the plain purchase, no miner is tried here. The gate has not been closed yet, so the
    // next check can draw again.
    if (lotery_.empty()) return;
    const std::int32_t index =
        lotery_[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(lotery_.size())))];
    SetReadyToCreateNewEntity(false);
    if (Level().CreateNewEnemy(ConvertToEntityType(index))) {
        SetReadyToCreateNewEntity(true);
    } else {
        TryMiner();
    }
}

// With a miner maximum of 5, slot 0 allows a purchase at counts 0, 1 and 2 and stops at 3. An
// empty maxima array skips the purchase, and the test for it must come before max[0] is read.
void EnemyControlDual::TryMiner() {
    const std::vector<std::int32_t>& max = MaxSoldiers();
    // The enemy stays two miners below its maximum.
    if (!max.empty() && CurrentSoldier()[0] < max[0] - 2) Level().CreateNewEnemy(EntityType::MinerEnemy);
    // Runs whether or not a miner was bought, because both purchase methods rely on it to reopen
    // the gate after a refusal.
    SetReadyToCreateNewEntity(true);
}

// Sets the flag but does not test it, so the caller has to check IsHadReinforcement first; a
// second call would send everything again.
void EnemyControlDual::CreateReinforcements() {
    isHadReinforcement_ = true;
    ILevelManager& level = Level();
    level.ShowReinforcementsDialog();
    // Starts at slot 0, so miners can be sent too, unlike in the purchase loops. The array may
    // hold at most 13 entries, or ConvertToEntityType throws.
    for (std::size_t i = 0; i < reinforcements_.size(); ++i) {
        const EntityType kind = ConvertToEntityType(static_cast<std::int32_t>(i));
        for (std::int32_t n = 0; n < reinforcements_[i]; ++n) {
            // The delay restarts for each kind: its first unit gets 0 s and its fourth 0.6 s.
            level.CreateReinforcement(kind, ReinforcementInterval * static_cast<float>(n));
        }
    }
}

// The threshold is the lead required on top of equality: at 0.5 and 100 ally points, the enemy
// needs more than 150.
bool EnemyControlDual::IsStrongerForAttack() const {
    const MatchPoint points = Level().GetMatchPoint();
    return points.EnemyPoints > points.AllyPoints + points.AllyPoints * strongerForAttack_;
}

// Here the threshold is a plain share of the player's points: at 0.5 and 100 ally points, 49 is
// weak enough and 50 is not. IsWeekerForDefense works the same way with its own threshold.
bool EnemyControlDual::IsWeakerForRetreat() const {
    const MatchPoint points = Level().GetMatchPoint();
    return points.EnemyPoints < points.AllyPoints * weakerForRetreat_;
}

bool EnemyControlDual::IsWeekerForDefense() const {
    const MatchPoint points = Level().GetMatchPoint();
    return points.EnemyPoints < points.AllyPoints * weakerForDefense_;
}

// Looks at the enemy statue alone, so it can hold even while the enemy's army is the stronger one.
bool EnemyControlDual::IsStatueWeekerForDefense() const {
    return Level().GetStatuePercentHealth(FactionType::Enemy) < statueWeakerForDefense_;
}

void EnemyControlDual::RegisterTasks(platform::TaskBinder& binder) {
    // Binds the shared orders and command tests first; without this call a tree could not use them
    // with this commander.
    EnemyControl::RegisterTasks(binder);
    binder.Bind("CheckToCreateEnemy", [this] {
        CheckToCreateEnemy();
        return true;
    });
    binder.Bind("IsHadReinforcement", [this] { return IsHadReinforcement(); });
    binder.Bind("CreateReinforcements", [this] {
        CreateReinforcements();
        return true;
    });
    binder.Bind("IsStrongerForAttack", [this] { return IsStrongerForAttack(); });
    binder.Bind("IsWeakerForRetreat", [this] { return IsWeakerForRetreat(); });
    binder.Bind("IsWeekerForDefense", [this] { return IsWeekerForDefense(); });
    binder.Bind("IsStatueWeekerForDefense", [this] { return IsStatueWeekerForDefense(); });
}

}  // namespace engine
