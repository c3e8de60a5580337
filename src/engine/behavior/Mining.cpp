/*
 * Moves a miner between tasks that start something and then wait: LookingForMine, StartMining and
 * BringGoldBackToStore each store their task handle, and a contact hook, a finished dig or
 * StopCurrentAction completes it later. The shared state_ decides which events count: gold is dug
 * only in Digging, and FoundBase ends the carrying task only in BringGoldBack. Init runs when the
 * updater begins and has to come before the tasks, because it finds the components they use. From
 * then on every update goes through Digging, which follows the booster in all states.
 */
#include "engine/behavior/Mining.h"

#include <algorithm>
#include <utility>

#include "engine/behavior/CurrentTask.h"
#include "engine/combat/FactionComponent.h"
#include "engine/components/BodyAnimator.h"
#include "engine/components/FieldSounds.h"
#include "engine/components/Move.h"
#include "engine/components/StatePlayer.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/entities/Mine.h"
#include "engine/entities/Miner.h"
#include "engine/manager/IControlManager.h"
#include "engine/manager/IGoldManager.h"
#include "engine/manager/IMineManager.h"
#include "engine/world/BattleClock.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/Updater.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenManager.h"

namespace engine {

namespace {

// The dig sound comes this share of a dig's time after the dig, when the pick strikes.
constexpr float kDigSoundDelay = 0.2f;

// Tests the handle first, since it is empty outside a tree or once completed. The reset makes a
// second completion do nothing, so several hooks may end the same task.
void Complete(platform::bt::TaskHandle& task) {
    if (task) task.Succeed();
    task.Reset();
}

}  // namespace

void Mining::SetSpeedEffect(platform::Ref<platform::ParticleSystem> effect) { speedEffect_ = std::move(effect); }

SkeletalAnimation* Mining::GetSkeletalAnimation() const {
    if (SkeletalAnimation* set = skeletalAnimation_.Get()) return set;
    return gameObject().GetComponent<SkeletalAnimation>();
}

void Mining::SetSkeletalAnimation(platform::Ref<SkeletalAnimation> animation) { skeletalAnimation_ = std::move(animation); }

// The callbacks hold a Ref and test it on each call, so an update that arrives after the miner was
// destroyed does nothing.
void Mining::Awake() {
    Updater& updater = RequireComponent<Updater>();
    const platform::Ref<Mining> self(this);
    updater.OnBegin([self] {
        if (self) self->Init();
    });
    updater.OnUpdate([self](float delta) {
        if (self) self->Digging(delta);
    });
}

void Mining::RegisterTasks(platform::TaskBinder& binder) {
    binder.Bind("LookingForMine", this, &Mining::LookingForMine);
    binder.Bind("StartMining", this, &Mining::StartMining);
    binder.Bind("CheckCurrentBagIsFull", this, &Mining::CheckCurrentBagIsFull);
    binder.Bind("BringGoldBackToStore", this, &Mining::BringGoldBackToStore);
    binder.Bind("StopCurrentAction", this, &Mining::StopCurrentAction);
    binder.Bind("Retreat", this, &Mining::Retreat);
    binder.Bind("IsRetreat", this, &Mining::IsRetreat);
}

void Mining::Init() {
    platform::GameObject& object = gameObject();
    move_ = object.GetComponent<Move>();
    me_ = object.GetComponent<Miner>();
    faction_ = object.GetComponent<FactionComponent>();
    animator_ = &BodyAnimator::Find(object);
    controlManager_ = nullptr;
    if (IEntityManager* world = EntityManager()) {
        // A miner without a faction takes its boosters from the enemy side's manager.
        const bool ally = faction_ && faction_->Faction() == FactionType::Ally;
        controlManager_ = ally ? world->Managers().control : world->Managers().enemyControl;
    }
    myMine_.Reset();
    timeDigProgress_ = 0.0f;
}

void Mining::LookingForMine() {
    Play("Walk");
    lookForTask_ = CurrentTask::Handle();
    // A repeated tick only renews the handle and the walk animation. Going on would give a new
    // walking order each time.
    if (state_ == MiningState::LookForMine) return;
    state_ = MiningState::LookForMine;
    SetInRearArea(false);
    Move* move = move_.Get();
    if (!MyMine()) {
        IEntityManager* world = EntityManager();
        IMineManager* mines = world ? world->Managers().mine : nullptr;
        Miner* me = me_.Get();
        // The place in the mine's line is taken when the mine is chosen, not on arrival, so it is
        // held during the walk. A miner that still has a mine skips the search and just walks on
        // towards the enemy, as does one that finds no mine.
        if (Mine* mine = mines && me ? mines->GetAvailableMine(*me) : nullptr) {
            SetMyMine(*mine);
            if (move) move->MoveToEnemy(mine->transform().localPosition().y);
            return;
        }
    }
    if (move) move->MoveToEnemy();
}

void Mining::StartMining() {
    // Stored on every tick, ahead of the start check, so the digging completes the handle of the
    // latest tick.
    diggingTask_ = CurrentTask::Handle();
    // The rest holds for the whole run; doing it once keeps the miner's facing steady.
    if (!CurrentTask::IsStarting()) return;
    state_ = MiningState::Digging;
    if (Move* move = move_.Get()) {
        move->StopMoving();
        Mine* mine = MyMine();
        Miner* me = me_.Get();
        // Later miners dig from the far side of the mine, facing home.
        if (!(mine && me && mine->IsTheFirstMiner(*me))) move->FaceToHome();
    }
    AnimationWorking();
}

void Mining::BringGoldBackToStore() {
    moveBackTask_ = CurrentTask::Handle();
    // Once per run: every new walking order draws a new speed.
    if (!CurrentTask::IsStarting()) return;
    state_ = MiningState::BringGoldBack;
    Play("BringGold");
    if (Move* move = move_.Get()) move->MoveBackHome();
}

// Completes whichever of the three tasks is running and skips empty handles. It leaves state_
// alone, so a miner that reaches the rear area while retreating still answers true to IsRetreat.
bool Mining::StopCurrentAction() {
    Complete(lookForTask_);
    Complete(diggingTask_);
    Complete(moveBackTask_);
    if (Move* move = move_.Get()) move->StopMoving();
    return true;
}

// Leaving the Digging state is what stops the digging, at the next update. A miner already in the
// rear area gets no walking order, which would send it on past its shelter.
bool Mining::Retreat() {
    Play("Walk");
    state_ = MiningState::Retreat;
    if (!InRearArea()) {
        if (Move* move = move_.Get()) move->MoveBackHome();
    }
    return true;
}

void Mining::FoundMine() { Complete(lookForTask_); }

// The bag is handed over in every state, so a retreating miner also delivers what it carries. Only
// a miner on its carrying run finishes that task here.
void Mining::FoundBase() {
    AddGoldToStore();
    if (state_ == MiningState::BringGoldBack) {
        Play("Walk");
        Complete(moveBackTask_);
    }
}

void Mining::ReachRearArea() {
    StopCurrentAction();
    if (SkeletalAnimation* animation = GetSkeletalAnimation()) animation->StopAnimation();
}

// The rear-area flag is set before the world is looked up, so Retreat gives no further walking
// order even when there is nobody to notify.
void Mining::RetreatByPassTheBase() {
    SetInRearArea(true);
    IEntityManager* world = EntityManager();
    Entity* entity = GetEntity();
    if (!world || !entity) return;
    const auto& callback = world->LevelCallback().ByPassTheBaseWhenRetreat;
    if (callback) callback(*entity, faction_ ? faction_->Faction() : FactionType::Unknown);
}

void Mining::LeavingRearArea() { SetInRearArea(false); }

void Mining::SetMyMine(Mine& mine) {
    myMine_ = &mine;
    if (Miner* me = me_.Get()) mine.AddMiner(*me);
}

// The miner leaves the mine's line before the reference is dropped, since the mine is needed for
// that. Without a mine this changes nothing.
void Mining::ReleaseMyMine() {
    Mine* mine = MyMine();
    Miner* me = me_.Get();
    if (mine && me) mine->RemoveMiner(*me);
    myMine_.Reset();
}

void Mining::AddGoldToStore() {
    IEntityManager* world = EntityManager();
    FieldSounds::PlayDropGold(BattleServices::Of(world, "Mining").Audio(), transform());
    if (IGoldManager* gold = world ? world->Managers().gold : nullptr) {
        gold->Spawn(faction_ ? faction_->Faction() : FactionType::Unknown, currentGolds_);
    }
    // Cleared after the spawn has read the amount, so the same gold is not delivered twice.
    currentGolds_ = 0;
}

void Mining::Digging(float delta) {
    // Runs before the state check, so a booster that starts or ends while the miner walks is
    // already counted when it digs again.
    FollowBooster();
    if (state_ != MiningState::Digging) return;
    // Progress grows by scaled time. With a skill factor of 1, a booster factor of 2 and steps of
    // 0.25 seconds, each step adds 0.5.
    timeDigProgress_ += skillDig_ * delta * booseterDig_;
    AnimationWorking();
    // The limit must be exceeded, not just reached. With a dig time of 1 and steps of 0.5, the dig
    // happens on the third step, at 1.5.
    if (!(timeDigProgress_ > timeForEachDig_)) return;
    const platform::Ref<Mining> self(this);
    // Taken now: by the time the sound is due the miner may have left the world.
    game::AudioManager* audio = &BattleServices::Of(EntityManager(), "Mining").Audio();
    // A dig time of 2 seconds puts the sound 0.4 seconds of battle time later. The miner is tested
    // again then, because it may be gone.
    BattleClock::DelayedCall(
        timeForEachDig_ * kDigSoundDelay,
        [self, audio] {
            if (self) FieldSounds::PlayDigging(*audio, self->transform());
        },
        platform::Ref<platform::Object>(this));
    AddGoldToBag();
    // The surplus over the dig time is dropped, so one step yields at most one dig.
    timeDigProgress_ = 0.0f;
}

// Acts only when the booster switches on or off, using boosterEnable_ as memory of the last step.
// The amount is read once, at switch-on, and kept until switch-off. A missing manager or entity
// counts as off, which also ends a booster that was running.
void Mining::FollowBooster() {
    const Entity* entity = GetEntity();
    const bool enabled = controlManager_ && entity && controlManager_->IsBoosterEnable(entity->Type(), IDBooster::SpeedDig);
    if (enabled) {
        if (boosterEnable_) return;
        boosterEnable_ = true;
        booseterDig_ = static_cast<float>(controlManager_->GetBoosterAmount(entity->Type(), IDBooster::SpeedDig));
        if (state_ == MiningState::Digging) AnimationWorking();
        if (platform::ParticleSystem* effect = SpeedEffect()) effect->Play();
    } else if (boosterEnable_) {
        booseterDig_ = 1.0f;
        boosterEnable_ = false;
        if (state_ == MiningState::Digging) AnimationWorking();
        if (platform::ParticleSystem* effect = SpeedEffect()) effect->Stop();
    }
}

// Ends the digging task when the bag is full or the mine has no more to give. With a bag of 10 and
// 4 per dig, the bag goes 4, 8, 12 and is cut to 10. A mine with 3 left gives 3, and the miner
// goes home with a partly filled bag. A mine that was destroyed gives 0 and ends the task too.
void Mining::AddGoldToBag() {
    Mine* mine = MyMine();
    const std::int32_t take = mine ? std::min(goldsEachDig_, mine->GetCurrentGold()) : 0;
    if (mine) mine->TakeGold(take);
    currentGolds_ += take;
    const bool mineHasGold = mine && !mine->IsEmptyOfGold();
    if (currentGolds_ < bagGolds_ && mineHasGold) return;
    // What does not fit is lost: the mine has given it already.
    currentGolds_ = std::min(currentGolds_, bagGolds_);
    // A mine that still has gold stays assigned, so the miner keeps its place in the line while it
    // carries the bag home.
    if (!mineHasGold) ReleaseMyMine();
    Complete(diggingTask_);
}

void Mining::AnimationWorking() {
    platform::Animator* animator = animator_.Get();
    // Factors of 1.5 and 2 play the animation at speed 3; a negative product is held at 0.
    if (!animator) return;
    // The dig animation keeps pace with the digging.
    animator->SetSpeed(std::max(0.0f, skillDig_ * booseterDig_));
    StatePlayer::Play(animator, "Mining");
}

void Mining::Play(std::string_view state) {
    platform::Animator* animator = animator_.Get();
    if (!animator) return;
    // AnimationWorking leaves the animator at digging speed, so other states must set it back or
    // the walk would run at that pace.
    animator->SetSpeed(1.0f);
    StatePlayer::Play(animator, state);
}

void Mining::SetInRearArea(bool value) {
    if (FactionComponent* faction = faction_.Get()) faction->SetInRearArea(value);
}

// Without a faction the miner counts as outside the rear area, so Retreat still sends it home.
bool Mining::InRearArea() const {
    const FactionComponent* faction = faction_.Get();
    return faction && faction->InRearArea();
}

}  // namespace engine
