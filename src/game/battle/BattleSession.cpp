/*
 * Builds one battle as a tree of objects under root_ and runs it frame by frame. The constructor
 * loads the level, hands the view its callbacks and adds SceneFrame, through which each engine
 * frame reaches the view. During a frame the callbacks write the counters, the army count and the
 * result; the player's handlers act on the same view between frames. Once Finish has set a result,
 * Step and the handlers do nothing more. The callbacks hold `this`, so the tree must be gone
 * before the session is.
 */
#include "game/battle/BattleSession.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/combat/FactionComponent.h"
#include "engine/combat/PointComponent.h"
#include "engine/manager/DefaultGoldManager.h"
#include "engine/manager/DefaultLevelManager.h"
#include "engine/strategy/IEntityCreator.h"
#include "engine/strategy/LevelModeConfig.h"
#include "engine/world/Entity.h"
#include "game/battle/BattleSceneComponents.h"
#include "game/battle/CreateButton.h"
#include "game/battle/TimeCount.h"
#include "services/AudioManager.h"
#include "services/BoosterStoreManager.h"
#include "services/ConfigDocument.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "services/LevelStoreManager.h"
#include "services/ScreenSound.h"
#include "services/ServiceLocator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "vocabulary/EntityKind.h"

namespace game {

using engine::ControlCommand;
using engine::EntityType;
using engine::FactionType;
using engine::LevelMode;

namespace {

// The resource path of a mode's level. The throw catches a value outside the enum, such as one
// cast from a bad number.
const char* TemplateOf(LevelMode mode) {
    switch (mode) {
        case LevelMode::Dual: return "Prefabs/Levels/Level";
        case LevelMode::Defense: return "Prefabs/Levels/LevelDefense";
        case LevelMode::Boss: return "Prefabs/Levels/LevelBoss";
        case LevelMode::Time: return "Prefabs/Levels/LevelTime";
    }
    throw std::invalid_argument(fmt::format("BattleSession: no level template for mode {}", static_cast<int>(mode)));
}

// A unit's strength as the match points count it when it is made; 0 for one without points.
std::int64_t PointsOf(const engine::Entity& unit) {
    const auto* points = unit.gameObject().GetComponent<engine::PointComponent>();
    return points ? points->GetPoint() : 0;
}

// Hands each frame's time to the battle view from inside the frame, as the level scene does,
// so the battle steps after the frame's physics and before its timers.
class SceneFrame final : public platform::Component {
public:
    void Update() override {
        // The Ref is empty between AddComponent and the assignment at the end of LoadLevel.
        if (view) view->Step(platform::Time::deltaTime());
    }
    platform::Ref<LevelView> view{};
};

}  // namespace

BattleSession::BattleSession(platform::Engine& engine) : BattleSession(engine, Options{}) {}

BattleSession::BattleSession(platform::Engine& engine, Options options) : engine_(engine), options_(options) {
    // Written as a negated comparison so that NaN is refused too; `<= 0` would let it through.
    if (!(options_.timeLimit > 0.0f)) {
        throw std::invalid_argument(
            fmt::format("BattleSession: the time limit must be positive, not {}", options_.timeLimit));
    }
    try {
        LoadLevel();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the half-built tree is removed
        // here before the error goes on. root_ is still empty when the failure came before the
        // root was made.
        if (root_) engine_.DestroyImmediate(root_.Get());
        throw;
    }
}

BattleSession::~BattleSession() {
    // Destroying objects needs a current engine, so without one this step is skipped.
    if (root_ && platform::Engine::HasCurrent()) engine_.DestroyImmediate(root_.Get());
}

// The position of `kind` in BuyableKinds, which is also its place in buttons_. Throws for a kind
// the player cannot buy, so the methods that look up a button through it throw as well.
std::size_t BattleSession::ButtonIndex(EntityType kind) {
    const auto* found = std::find(engine::BuyableKinds.begin(), engine::BuyableKinds.end(), kind);
    if (found == engine::BuyableKinds.end()) {
        throw std::invalid_argument(fmt::format(
            "BattleSession: {} has no create button; the player buys Miner to Giant", engine::ToString(kind)));
    }
    return static_cast<std::size_t>(found - engine::BuyableKinds.begin());
}

// The order matters: components are registered before the template loads, the level is known
// before its mode, and the callbacks and observer are ready before the view is initialized.
void BattleSession::LoadLevel() {
    RegisterBattleSceneComponents();
    platform::Physics2D::SetGravity({0.0f, -10.0f});

    const engine::LevelModeConfig modes = engine::LevelModeConfig::Parse(
        ConfigDocument::Load(ServiceLocator::Resolve<ConfigManager>(), ConfigKey::LevelMode));
    const LevelStoreManager& levels = ServiceLocator::Resolve<LevelStoreManager>();
    level_ = levels.GetLastLevel();
    mode_ = modes.GetLevelMode(level_);

    platform::GameObject* root = platform::GameObject::Create("LevelScene");
    root_ = root;

    platform::GameObject* countdown = platform::GameObject::Create("TimeCount", &root->transform());
    timeCount_ = countdown->AddComponent<TimeCount>();
    timeCount_->maxTime = options_.timeLimit;
    timeCount_->SetOnTimeOut([this] {
        // The first result stands: a countdown that runs out after the battle was decided changes
        // nothing. timedOut_ is set before Finish so that the finished callback already sees
        // TimedOut() as true.
        if (result_ != Result::None) return;
        timedOut_ = true;
        Finish(Result::Loss);
    });
    // In the other modes the object is inactive, which keeps the countdown from running.
    countdown->SetActive(mode_ == LevelMode::Time);

    const char* path = TemplateOf(mode_);
    platform::GameObject* content = platform::Instantiate(*engine_.resources().LoadPrefab(path), &root->transform());
    view_ = content->GetComponent<LevelView>();
    if (!view_) throw std::runtime_error(fmt::format("BattleSession: the level template {} has no LevelView", path));

    // Made in the order of BuyableKinds, which ButtonIndex relies on. Locked kinds get a button
    // too, hidden further down.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = CreateButton::CreateHeadless(
            fmt::format("CreateButton{}", engine::ToString(engine::BuyableKinds[i])), &root->transform());
    }

    // Set before Initialize, because the callbacks handed to it read and write these two;
    // resetting the count afterwards would wipe a value reported on the way.
    maxSoldier_ = view_->MaxSoldier();
    armyCount_ = 0;

    SceneCallback scene;
    scene.GoldNotEnoughCallback = [this] { ++goldAlarms_; };
    scene.OnLevelCompleted = [this](bool win) { OnLevelCompleted(win); };
    // Counted even without a listener. The listener is looked up at the time of the call, so it
    // can be set after construction.
    scene.ShowDialogReinforcements = [this] {
        ++reinforcementNotices_;
        if (onReinforcements_) onReinforcements_();
    };
    scene.BoosterProcess = [this](engine::BoosterType type, float value) {
        boosterProgress_.at(static_cast<std::size_t>(type)) = value;
    };
    scene.ChangeMusic = [this](ControlCommand ally, ControlCommand enemy, bool hasBoss) {
        ChangeMusic(ally, enemy, hasBoss);
    };
    SoldierCountCallback count;
    count.IsFull = [this] { return IsArmyFull(); };
    count.SetCount = [this](std::int32_t value) { armyCount_ = value; };

    BattleObserver observer;
    // A bought unit's strength goes into pointsBought_ here, while UnitCreated adds to
    // pointsMade_; the two sums are kept apart.
    observer.UnitCreated = [this](engine::Entity& unit, FactionType side) { OnUnitCreated(unit, side); };
    observer.UnitBought = [this](engine::Entity& unit, FactionType side) {
        pointsBought_[SideIndex(side)] += PointsOf(unit);
    };
    observer.GoldIncome = [this](FactionType side, std::int32_t amount) { mined_[SideIndex(side)] += amount; };
    // Installed before Initialize so that units made during it are counted.
    view_->SetObserver(std::move(observer));

    view_->Initialize(level_, mode_, buttons_, std::move(scene), std::move(count));

    const std::array<std::int32_t, 6>& unlock = levels.LevelsUnlock();
    // The unlock level itself counts: a kind with unlock level 3 is hidden at level 2 and shown at
    // level 3.
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->gameObject().SetActive(level_ >= unlock[i]);

    // The mission dialog's music, which plays until a command changes it.
    const Audio opening = mode_ == LevelMode::Defense ? Audio::PlayingDefense : Audio::PlayingDual;
    ServiceLocator::Resolve<AudioManager>().ChangeMusic(opening);
    music_ = opening;

    // Added last, so the first frame finds a view that is fully set up.
    root->AddComponent<SceneFrame>()->view = view_;
}

// Time and frame count go up after the frame, so a callback inside it does not see the current
// one: with steps of 0.5 s, a battle decided in the third step reads 1.0 s in the finished
// callback and 1.5 s afterwards. If the frame throws, it is not counted.
void BattleSession::Step(float delta) {
    if (Finished()) return;
    engine_.Frame(delta);
    battleTime_ += delta;
    ++frames_;
    CountFallen();
}

void BattleSession::OnLevelCompleted(bool win) {
    if (result_ == Result::None) Finish(win ? Result::Win : Result::Loss);
}

// The result is set before the callback, so Finished() is already true inside it. Both callers
// check for None first, which keeps this to one run per battle.
void BattleSession::Finish(Result result) {
    result_ = result;
    if (onFinished_) onFinished_();
}

// A boss outranks an attack, and an attack by either side outranks the mode's own music. With a
// boss on the field and the ally attacking, PlayingReforce plays.
void BattleSession::ChangeMusic(ControlCommand ally, ControlCommand enemy, bool hasBoss) {
    Audio music = mode_ == LevelMode::Defense ? Audio::PlayingDefense : Audio::PlayingDual;
    if (hasBoss) {
        music = Audio::PlayingReforce;
    } else if (ally == ControlCommand::Attack || enemy == ControlCommand::Attack) {
        music = Audio::PlayingAttack;
    }
    ServiceLocator::Resolve<AudioManager>().ChangeMusic(music);
    music_ = music;
}

// Strength is read once, here, so the total does not follow later changes to the unit. The Ref in
// units_ is what CountFallen later checks.
void BattleSession::OnUnitCreated(engine::Entity& unit, FactionType side) {
    const std::size_t i = SideIndex(side);
    units_[i].emplace_back(&unit);
    ++made_[i];
    ++madeByKind_[i][unit.Type()];
    pointsMade_[i] += PointsOf(unit);
}

// A unit counts as fallen when its object is gone or it is no longer alive. It is erased in the
// same pass, so it is counted once: of 5 units with 2 dead, lost_ grows by 2 and 3 stay. remove_if
// keeps the order of the rest, which Units promises.
void BattleSession::CountFallen() {
    for (std::size_t i = 0; i < units_.size(); ++i) {
        auto& units = units_[i];
        const auto fallen = std::remove_if(units.begin(), units.end(), [](const platform::Ref<engine::Entity>& unit) {
            return !unit || !unit->IsAlive();
        });
        lost_[i] += static_cast<std::int32_t>(units.end() - fallen);
        units.erase(fallen, units.end());
    }
}

// The army limit is checked before the view is asked, so with a full army the player hears about
// that and not about gold.
bool BattleSession::OnCreateButtonClicked(EntityType kind) {
    if (Finished() || !IsCreateButtonShown(kind)) return false;
    if (armyCount_ < view_->MaxSoldier()) return view_->CreateNewCreator(kind, FactionType::Ally);
    PlayScreenSound(Audio::BuyWrong);
    ++armyFullAlarms_;
    return false;
}

bool BattleSession::OnCancelCreateButtonClicked(EntityType kind) {
    // The order matters: after the battle is over the kind is not looked up at all, and before
    // that an unbuyable kind throws.
    if (Finished() || !IsCreateButtonShown(kind) || !Button(kind).IsCancelShown()) return false;
    PlayScreenSound(Audio::Tap);
    view_->CancelCreateNewCreator(kind);
    return true;
}

void BattleSession::Command(ControlCommand command) {
    if (Finished()) return;
    PlayScreenSound(Audio::Tap);
    switch (command) {
        case ControlCommand::Retreat: view_->Retreat(); break;
        case ControlCommand::Defense: view_->Defense(); break;
        case ControlCommand::Attack: view_->Attack(); break;
    }
    // Remembers the button pressed; AllyCommand asks the view instead.
    highlight_ = command;
}

void BattleSession::OnRetreatButtonClicked() { Command(ControlCommand::Retreat); }
void BattleSession::OnDefenseButtonClicked() { Command(ControlCommand::Defense); }
void BattleSession::OnAttackButtonClicked() { Command(ControlCommand::Attack); }

bool BattleSession::OnBoosterClicked(engine::BoosterType boosterType) {
    if (Finished()) return false;
    PlayScreenSound(Audio::Tap);
    BoosterStoreManager& store = ServiceLocator::Resolve<BoosterStoreManager>();
    // The tap sounds even when the player owns none. The store is touched after the Finished
    // check, so a decided battle costs no booster.
    if (store.GetBoosterValue(boosterType) < 1) return false;
    store.TakeBooster(boosterType);
    return FireTakenBooster(boosterType);
}

// Leaves the store alone, since the booster must already have been taken; calling it directly
// without that would fire one for free.
bool BattleSession::FireTakenBooster(engine::BoosterType boosterType) {
    if (Finished()) return false;
    view_->ApplyBooster(boosterType);
    return true;
}

std::int32_t BattleSession::BoostersOwned(engine::BoosterType boosterType) const {
    return ServiceLocator::Resolve<BoosterStoreManager>().GetBoosterValue(boosterType);
}

bool BattleSession::IsCreateButtonShown(EntityType kind) const {
    // Reads the button's own flag, which LoadLevel set from the unlock levels.
    return buttons_[ButtonIndex(kind)]->gameObject().activeSelf();
}

const CreateButton& BattleSession::Button(EntityType kind) const { return *buttons_[ButtonIndex(kind)]; }

std::int32_t BattleSession::Cost(EntityType kind) const {
    // Called for its throw alone: it refuses an unbuyable kind before the view is asked for a
    // creator.
    ButtonIndex(kind);
    return view_->GetEntityCreator(kind)->Cost();
}

std::optional<float> BattleSession::TimeRemaining() const {
    // Empty rather than 0, so that callers can tell a mode without a countdown from one whose time
    // is out.
    if (mode_ != LevelMode::Time) return std::nullopt;
    return timeCount_->RemainTime();
}

// The gold manager's list must keep the ally first and the enemy second, as SideIndex does.
std::int32_t BattleSession::Gold(FactionType side) const { return view_->GoldManager()->Golds()[SideIndex(side)]; }

engine::MatchPoint BattleSession::MatchPoints() const { return view_->LevelManager()->GetMatchPoint(); }

float BattleSession::StatueHealth(FactionType side) const {
    return view_->LevelManager()->GetStatuePercentHealth(side);
}

ControlCommand BattleSession::AllyCommand() const { return view_->AllyCommand(); }
ControlCommand BattleSession::EnemyCommand() const { return view_->EnemyCommand(); }

std::optional<float> BattleSession::BoosterProgress(engine::BoosterType boosterType) const {
    return boosterProgress_.at(static_cast<std::size_t>(boosterType));
}

// Checks each unit again because the list is cleaned after a frame, and a call from inside one can
// meet units that have just fallen. The pointers are plain ones: fetch them anew after a Step.
std::vector<engine::Entity*> BattleSession::Units(FactionType side) const {
    std::vector<engine::Entity*> alive;
    for (const auto& unit : units_[SideIndex(side)]) {
        if (unit && unit->IsAlive()) alive.push_back(unit.Get());
    }
    return alive;
}

// Uses the same test as Units, so it equals the size of that list without building it.
std::int32_t BattleSession::UnitCount(FactionType side) const {
    const auto& units = units_[SideIndex(side)];
    return static_cast<std::int32_t>(std::count_if(
        units.begin(), units.end(), [](const platform::Ref<engine::Entity>& unit) { return unit && unit->IsAlive(); }));
}

}  // namespace game
