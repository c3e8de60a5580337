#pragma once

#include <cstdint>
#include <string_view>

#include "engine/world/EntityComponent.h"
#include "vocabulary/MiningState.h"
#include "platform/behavior/TaskHandle.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class ParticleSystem;
class TaskBinder;
}  // namespace platform

namespace engine {

class FactionComponent;
class IControlManager;
class Mine;
class Miner;
class Move;
class SkeletalAnimation;

// A miner's work: walk to the first usable mine from its base, dig until the bag is full or
// the mine is empty, carry the gold home and drop it at the base, and shelter behind the base
// on retreat. The behaviour tree runs the tasks; contacts with mines, bases and the rear area
// call the hooks; each battle step digs and follows the side's dig-speed booster.
//
// Needs an Updater on its object when created; finds the Move, Miner, FactionComponent and
// the animator (first child of "Body"; std::logic_error without one) when the entity joins
// the world.
class Mining final : public EntityComponent {
public:
    // Editor values and the numbers unit production sets.
    platform::ParticleSystem* SpeedEffect() const { return speedEffect_.Get(); }
    void SetSpeedEffect(platform::Ref<platform::ParticleSystem> effect);
    std::int32_t BagGolds() const { return bagGolds_; }
    void SetBagGolds(std::int32_t golds) { bagGolds_ = golds; }
    std::int32_t GoldsEachDig() const { return goldsEachDig_; }
    void SetGoldsEachDig(std::int32_t golds) { goldsEachDig_ = golds; }
    // Seconds per dig at dig-speed factor 1.
    float TimeForEachDig() const { return timeForEachDig_; }
    void SetTimeForEachDig(float seconds) { timeForEachDig_ = seconds; }
    // The one on the miner's object unless set.
    SkeletalAnimation* GetSkeletalAnimation() const;
    void SetSkeletalAnimation(platform::Ref<SkeletalAnimation> animation);

    std::int32_t CurrentGolds() const { return currentGolds_; }
    // Dig-speed factors: from upgrades, and from the booster while it is on (else 1).
    float SkillDig() const { return skillDig_; }
    void SetSkillDig(float factor) { skillDig_ = factor; }
    float BooseterDig() const { return booseterDig_; }
    void SetBooseterDig(float factor) { booseterDig_ = factor; }
    bool BoosterEnable() const { return boosterEnable_; }

    MiningState State() const { return state_; }
    // Null while the miner holds no mine, or once it was destroyed.
    Mine* MyMine() const { return myMine_.Get(); }
    // Seconds of the current dig done, at the dig-speed factors.
    float TimeDigProgress() const { return timeDigProgress_; }

    // Tasks. The void ones keep running until a hook, the digging or StopCurrentAction ends them.
    void LookingForMine();
    void StartMining();
    bool CheckCurrentBagIsFull() const { return currentGolds_ >= bagGolds_; }
    void BringGoldBackToStore();
    bool StopCurrentAction();
    bool Retreat();
    bool IsRetreat() const { return state_ == MiningState::Retreat; }

    // Hooks of the contact rules.
    void FoundMine();
    void FoundBase();
    void ReachRearArea();
    void RetreatByPassTheBase();
    void LeavingRearArea();

    // Takes a place in the mine's line of miners.
    void SetMyMine(Mine& mine);
    void ReleaseMyMine();
    // Hands the bag to the side's gold, also when it is empty.
    void AddGoldToStore();
    // One battle step of `delta` seconds.
    void Digging(float delta);

    void Awake() override;
    void RegisterTasks(platform::TaskBinder& binder) override;

private:
    void Init();
    void AnimationWorking();
    void Play(std::string_view state);
    void AddGoldToBag();
    void FollowBooster();
    void SetInRearArea(bool value);
    bool InRearArea() const;

    platform::Ref<platform::ParticleSystem> speedEffect_{};
    std::int32_t bagGolds_ = 0;
    std::int32_t goldsEachDig_ = 0;
    float timeForEachDig_ = 0.0f;
    platform::Ref<SkeletalAnimation> skeletalAnimation_{};
    std::int32_t currentGolds_ = 0;
    float skillDig_ = 1.0f;
    float booseterDig_ = 1.0f;
    MiningState state_ = MiningState::Idle;
    platform::Ref<Move> move_{};
    platform::Ref<Miner> me_{};
    platform::Ref<FactionComponent> faction_{};
    // Owned by the battle assembly, which outlives every entity of the battle.
    IControlManager* controlManager_ = nullptr;
    platform::Ref<Mine> myMine_{};
    float timeDigProgress_ = 0.0f;
    platform::bt::TaskHandle lookForTask_{};
    platform::bt::TaskHandle diggingTask_{};
    platform::bt::TaskHandle moveBackTask_{};
    platform::Ref<platform::Animator> animator_{};
    bool boosterEnable_ = false;
};

}  // namespace engine
