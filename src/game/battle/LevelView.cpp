/*
 * Assembles one battle from the markers, statues and mines of a scene template, and carries
 * requests between the engine's managers, the production lines and the scene's callbacks.
 * Initialize must come first: it loads the unit numbers, builds battle_ and places the opening
 * units. After that, a purchase takes gold, joins its side's queue and becomes a unit in
 * CreateNewEntity once its creator reports back. Gold, queues, creators, towers and retreated
 * soldiers are kept per side, indexed by SideIndex. Methods that reach through battle_ without a
 * check may only be called between Initialize and ReleaseBattle.
 */
#include "game/battle/LevelView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "engine/behavior/Mining.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/components/CountDown.h"
#include "engine/entities/ArcherTower.h"
#include "engine/entities/Mine.h"
#include "engine/entities/Miner.h"
#include "engine/entities/Soldier.h"
#include "engine/entities/Statue.h"
#include "engine/entities/Wizard.h"
#include "engine/manager/DefaultControlManager.h"
#include "engine/manager/DefaultGoldManager.h"
#include "engine/manager/DefaultLevelManager.h"
#include "engine/manager/DefaultPositionManager.h"
#include "engine/manager/TowerPositionManager.h"
#include "engine/strategy/Creating.h"
#include "engine/strategy/Creator.h"
#include "engine/strategy/DefaultBoosterManager.h"
#include "engine/strategy/DefaultSkillManager.h"
#include "engine/strategy/EntityProvider.h"
#include "engine/world/Battle.h"
#include "engine/world/BattleClock.h"
#include "engine/world/DefaultEntityManager.h"
#include "game/battle/CreateButton.h"
#include "game/battle/ServicesForBattle.h"
#include "services/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/Instantiate.h"
#include "platform/tween/TweenManager.h"

namespace game {

using engine::EntityType;
using engine::FactionType;

LevelView::LevelView() = default;

LevelView::~LevelView() { ReleaseBattle(); }

void LevelView::OnDestroy() { ReleaseBattle(); }

// Reached from both OnDestroy and the destructor, so it has to bear running twice; the second run
// finds an empty map and a null pointer. Afterwards Step does nothing and World, LevelManager and
// GoldManager return null.
void LevelView::ReleaseBattle() {
    providers_.clear();
    battle_.reset();
}

engine::DefaultEntityManager* LevelView::World() const { return battle_ ? &battle_->World() : nullptr; }
engine::DefaultLevelManager* LevelView::LevelManager() const { return battle_ ? battle_->Level() : nullptr; }
engine::DefaultGoldManager* LevelView::GoldManager() const { return battle_ ? battle_->Gold() : nullptr; }

// Gives the index shared by every per-side array and by the gold array: the ally is 0, and any
// other faction counts as the enemy, 1.
std::size_t LevelView::SideIndex(FactionType factionType) { return factionType == FactionType::Ally ? 0 : 1; }

// The result is relative to the marker's parent, while units are placed with it under this view's
// own transform. The two agree when the marker is a direct child of the view, so moving a marker
// deeper into the hierarchy shifts where units appear.
platform::Vector3 LevelView::LocalPositionOf(const platform::Ref<platform::Transform>& marker, const char* name) {
    if (!marker) throw std::logic_error(fmt::format("LevelView: the battle template has no {} marker", name));
    return marker->localPosition();
}

// The order matters. The check comes first so that a bad template throws before anything is
// changed; the callbacks must be stored before BuildBattle, which copies one of them; the unit
// numbers and services must be loaded before the battle that uses them; and OpenTheField needs a
// finished battle_.
void LevelView::Initialize(std::int32_t level, engine::LevelMode mode, const Buttons& buttons,
                           SceneCallback sceneCallback, SoldierCountCallback soldierCountCallback) {
    CheckTemplate();
    ResetProductionLines(buttons, std::move(sceneCallback), std::move(soldierCountCallback));
    LoadUnitNumbers(buttons);
    BuildBattle(level);
    OpenTheField(level, mode);
}

void LevelView::CheckTemplate() const {
    // A second Initialize is refused until ReleaseBattle has run, because the engine's callbacks
    // and the units on the field belong to the battle already built.
    if (battle_) throw std::logic_error("LevelView::Initialize: the battle is already assembled");
    if (Golds.size() != 2) {
        throw std::logic_error(fmt::format("LevelView: Golds holds {} values; it needs the ally's and the enemy's",
                                           Golds.size()));
    }
    // Only the ally's statue is required. SetStatueDefaultConfig uses it without a null test on
    // the strength of this check, while the enemy's statue may be missing and is tested wherever
    // it is used.
    if (!AllyStatue) throw std::logic_error("LevelView: the battle template has no AllyStatue");
}

// The production lines start empty; the create buttons by kind; the scene's callbacks.
void LevelView::ResetProductionLines(const Buttons& buttons, SceneCallback sceneCallback,
                                     SoldierCountCallback soldierCountCallback) {
    for (auto& list : retreatSoldiers_) list.clear();
    for (auto& list : archerTowerList_) list.clear();
    createButtons_.clear();
    // A button is matched to its unit purely by position in BuyableKinds, so the caller's button
    // order has to follow that list. A null button is allowed.
    for (std::size_t i = 0; i < buttons.size(); ++i) createButtons_[engine::BuyableKinds[i]] = buttons[i];
    sceneCallback_ = std::move(sceneCallback);
    soldierCountCallback_ = std::move(soldierCountCallback);
    soldierCount_ = 0;
}

// The unit numbers, the buttons' costs and one provider per kind.
void LevelView::LoadUnitNumbers(const Buttons& buttons) {
    services_ = ServicesForBattle::Resolve();
    creatorConfig_.emplace(engine::CreatorConfig::Load(services_.Config()));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The price shown comes from the same creator entry that CreateNewCreator charges and
        // CancelCreateNewCreator refunds, so the three cannot drift apart.
        if (buttons[i]) buttons[i]->SetCost(GetEntityCreator(engine::BuyableKinds[i])->Cost());
    }
    providers_.clear();
    // This loop decides which kinds can be made at all: ProviderOf throws for a kind that has no
    // entry here.
    for (EntityType kind : engine::ProducedKinds) providers_[kind] = std::make_unique<engine::EntityProvider>(kind);
}

// Collects everything the engine battle needs into one setup. The lambdas capture this view, which
// is sound because the view owns the battle and releases it in its destructor.
void LevelView::BuildBattle(std::int32_t level) {
    engine::BattleSetup setup;
    setup.view = &gameObject();
    setup.towerCallback.DeactiveArcherTower = [this](FactionType side) { DeactiveArcherTower(side); };
    setup.towerCallback.ByPassTheBaseWhenRetreat = [this](engine::Entity& entity, FactionType side) {
        ByPassTheBaseWhenRetreat(entity, side);
    };
    setup.centerPoint = centerPoint.Get();
    setup.leftBasePoint = basePoint.Get();
    setup.rightBasePoint = enemyBasePoint.Get();
    setup.stepsAndContacts = true;
    setup.commands = true;
    // Index 0 is the ally's starting gold and index 1 the enemy's, the order SideIndex uses;
    // CheckTemplate has made sure both values exist.
    setup.gold = engine::BattleSetup::Gold{[this](FactionType side, std::int32_t amount) { OnGold(side, amount); },
                                           engine::IGoldManager::GoldArray{Golds[0], Golds[1]}};
    setup.level = engine::BattleSetup::Level{LevelCallbacks(), level};
    setup.formations = engine::BattleSetup::Formations{
        LocalPositionOf(defensePosition, "defensePosition"), LocalPositionOf(enemyDefensePosition, "enemyDefensePosition"),
        LocalPositionOf(towerPosition, "towerPosition"), LocalPositionOf(enemyTowerPosition, "enemyTowerPosition")};
    setup.skills = true;
    // The world arrives as a parameter because battle_ is still null until the Battle constructor
    // has returned, so RegisterTemplateEntities must not go through battle_.
    setup.placeEntities = [this](engine::DefaultEntityManager& world) { RegisterTemplateEntities(world); };
    setup.mines = true;
    setup.boosters = [this](engine::BoosterType type, float value) { BoosterProcess(type, value); };
    battle_ = std::make_unique<engine::Battle>(std::move(setup), services_);
}

// The level manager's requests, relayed to this view and the scene.
engine::LevelCallback LevelView::LevelCallbacks() {
    engine::LevelCallback levelCallback;
    levelCallback.CreateNewEnemy = [this](EntityType kind) { return CreateNewEnemyCreator(kind); };
    // When the scene gave no IsFull callback the answer is false, so the field never counts as
    // full.
    levelCallback.IsFullOfSoldier = [this] { return soldierCountCallback_.IsFull && soldierCountCallback_.IsFull(); };
    levelCallback.CreateInstantNewSoldier = [this](EntityType kind, FactionType side,
                                                   std::optional<platform::Vector3> at) {
        return CreateInstantNewEntity(kind, side, at);
    };
    // This copies the scene's function as it stands now; replacing sceneCallback_ later would not
    // reach the level manager.
    levelCallback.ShowReinforcementsDialog = sceneCallback_.ShowDialogReinforcements;
    levelCallback.CreateReinforcements = [this](EntityType kind, float delay) {
        CreateInstantNewEnemyWithDelay(kind, delay);
    };
    // Both requests are served by the same delayed enemy spawn, so a change to the lambda above
    // affects reinforcements and defence waves alike.
    levelCallback.CreateEnemyDefenseMode = levelCallback.CreateReinforcements;
    levelCallback.Retreat = [this] { EnemyRetreat(); };
    levelCallback.Defense = [this] { EnemyDefense(); };
    levelCallback.Attack = [this] { EnemyAttack(); };
    levelCallback.CreateBoss = [this](FactionType side) { CreateBoss(side); };
    levelCallback.LevelCompleted = [this](bool win) { LevelCompleted(win); };
    levelCallback.GiveStatueHealth = [this](FactionType side, std::int32_t amount) { GiveStatueHealth(side, amount); };
    return levelCallback;
}

// The gold bar, the statues, and two opening miners a side (none for the enemy in a defence
// level, whose waves come on their own).
void LevelView::OpenTheField(std::int32_t level, engine::LevelMode mode) {
    ReportGold();
    SetStatueDefaultConfig(level);
    for (int round = 0; round < 2; ++round) {
        // CreateNewEntity does not touch the soldier count, so the opening miners are counted
        // here, just as a bought unit is counted at its purchase.
        UpdateSoldierCount(+1);
        CreateNewEntity(EntityType::Miner, FactionType::Ally);
        if (mode != engine::LevelMode::Defense) CreateNewEntity(EntityType::MinerEnemy, FactionType::Enemy);
    }
}

// Units and mines that already stand in the template never pass through CreateNewEntity, so they
// join the world here. Entities that are not alive are left out, and mines also get their gold and
// miner limits from the loaded configuration.
void LevelView::RegisterTemplateEntities(engine::DefaultEntityManager& world) {
    const engine::IMineCreator& mine = creatorConfig_->Mine();
    for (engine::Entity* entity : gameObject().GetComponentsInChildren<engine::Entity>()) {
        if (!entity->IsAlive()) continue;
        world.AddEntity(*entity);
        if (auto* field = dynamic_cast<engine::Mine*>(entity)) {
            field->SetMaxGold(mine.MaxGold());
            field->SetMaxMiner(mine.MaxMiner());
        }
    }
}

void LevelView::Step(float delta) {
    if (battle_) battle_->Step(delta);
}

// Takes the world x of the enemy's spawn marker, not its local one, so the length is measured from
// world x = 0.
float LevelView::GetLevelLength() const {
    if (!enemyProviderPosition) throw std::logic_error("LevelView: the battle template has no enemyProviderPosition marker");
    return enemyProviderPosition->position().x;
}

const std::vector<std::int32_t>& LevelView::GetActiveSoldiers() const {
    if (!battle_) throw std::logic_error("LevelView::GetActiveSoldiers: the battle is not assembled");
    return battle_->Level()->GetEnemyStrategy(0).Soldiers();
}

// Returns null before the unit numbers are loaded; callers that take a kind from outside, such as
// CreateNewCreator, must test for it.
const engine::IEntityCreator* LevelView::GetEntityCreator(EntityType entityType) const {
    return creatorConfig_ ? creatorConfig_->GetEntityCreator(entityType) : nullptr;
}

engine::EntityProvider& LevelView::ProviderOf(EntityType entityType) const {
    auto it = providers_.find(entityType);
    if (it == providers_.end()) {
        throw std::invalid_argument(fmt::format("LevelView: no unit of kind {} can be made", engine::ToString(entityType)));
    }
    return *it->second;
}

engine::Statue* LevelView::StatueOf(FactionType factionType) const {
    return factionType == FactionType::Ally ? AllyStatue.Get() : EnemyStatue.Get();
}

// Adds income to a side's balance. The observer is told first, while the balance still has its old
// value. The gold array is a working copy, so the sum only takes effect through SetGolds, and only
// the ally's change is reported to the scene.
void LevelView::OnGold(FactionType factionType, std::int32_t amount) {
    if (observer_.GoldIncome) observer_.GoldIncome(factionType, amount);
    engine::IGoldManager::GoldArray golds = battle_->Gold()->Golds();
    if (factionType == FactionType::Ally) {
        golds[0] += amount;
        battle_->Gold()->SetGolds(golds);
        ReportGold();
    } else {
        golds[1] += amount;
        battle_->Gold()->SetGolds(golds);
    }
}

void LevelView::ReportGold() const {
    if (sceneCallback_.GoldCallback) sceneCallback_.GoldCallback(battle_->Gold()->Golds()[0]);
}

void LevelView::SetStatueDefaultConfig(std::int32_t level) {
    engine::EntityProvider& statues = ProviderOf(EntityType::Statue);
    const engine::IEntityCreator* statue = GetEntityCreator(EntityType::Statue);
    statues.SetDefaultConfig(FactionType::Ally, *AllyStatue, statue);
    if (EnemyStatue) statues.SetDefaultConfig(FactionType::Enemy, *EnemyStatue, statue);

    // The kind is set before the skills are applied because the ally's upgrade lists are keyed by
    // kind. The ally's skin then follows its total skill, while the enemy's follows the level
    // number.
    AllyStatue->SetType(EntityType::Statue);
    battle_->Skills()->ApplyAllySkill(*AllyStatue);
    if (auto* faction = AllyStatue->gameObject().GetComponent<engine::FactionComponent>()) {
        faction->SetSkinWithSkill(battle_->Skills()->GetTotalSkill(*AllyStatue, FactionType::Ally));
    }
    if (EnemyStatue) {
        EnemyStatue->SetType(EntityType::Statue);
        battle_->Skills()->ApplyEnemySkill(*EnemyStatue);
        if (auto* faction = EnemyStatue->gameObject().GetComponent<engine::FactionComponent>()) {
            faction->SetSkinWithLevel(level);
        }
    }
    AllyStatue->ShowSunBeam();
}

void LevelView::UpdateSoldierCount(std::int32_t value) {
    soldierCount_ += value;
    if (soldierCountCallback_.SetCount) soldierCountCallback_.SetCount(soldierCount_);
}

// Buys one unit. It returns false, with nothing changed, when the side cannot pay, and throws for
// a kind that has no creator entry. A kind has at most one live creator per side, so buying it
// again only raises that creator's wait count, while the queue gets one entry per unit and keeps
// the order of purchase across kinds.
bool LevelView::CreateNewCreator(EntityType entityType, FactionType factionType) {
    const engine::IEntityCreator* creator = GetEntityCreator(entityType);
    if (!creator) {
        throw std::invalid_argument(fmt::format("LevelView: {} cannot be bought", engine::ToString(entityType)));
    }
    const std::int32_t cost = creator->Cost();
    const bool ally = factionType == FactionType::Ally;
    const std::size_t i = SideIndex(factionType);
    engine::IGoldManager::GoldArray golds = battle_->Gold()->Golds();
    // Gold equal to the cost is enough. A refused ally hears a sound and the scene is notified; a
    // refused enemy gets only the false.
    if (golds[i] < cost) {
        if (ally) {
            services_.Audio().PlaySound(Audio::BuyWrong, &transform());
            if (sceneCallback_.GoldNotEnoughCallback) sceneCallback_.GoldNotEnoughCallback();
        }
        return false;
    }
    if (ally) {
        services_.Audio().PlaySound(Audio::Tap, &transform());
        // The soldier is counted when paid for, not when it appears, so units still in production
        // already take up room. A cancelled purchase takes the count back.
        UpdateSoldierCount(+1);
    }
    golds[i] -= cost;
    battle_->Gold()->SetGolds(golds);
    if (ally) ReportGold();

    CreatorMap& creators = creators_[i];
    auto found = creators.find(entityType);
    // An entry whose object has been destroyed is treated as missing, and the new creator
    // overwrites it below.
    if (found != creators.end() && found->second) {
        found->second->AddWaitMore(1);
    } else {
        if (!creatorTemplate) throw std::logic_error("LevelView: the battle template has no creatorTemplate");
        platform::GameObject* object = platform::Instantiate(*creatorTemplate, &transform());
        auto* creating = object->GetComponent<engine::Creating>();
        auto* entity = object->GetComponent<engine::Creator>();
        if (!creating || !entity) {
            throw std::logic_error("LevelView: the creatorTemplate needs a Creator entity and a Creating component");
        }
        creators[entityType] = creating;
        battle_->World().AddEntity(*entity);
        // An ally kind without a button yields null here, the same value the enemy side passes.
        engine::ICreateButton* button = ally ? createButtons_[entityType] : nullptr;
        creating->Initalize(factionType, entityType, button,
                            [this](FactionType side, EntityType kind, bool destroyCreator, bool cancel) {
                                CreateDoneCallback(side, kind, destroyCreator, cancel);
                            });
        creating->StartCreate(static_cast<float>(creator->Time()), 1);
    }
    std::vector<EntityType>& queue = createQueue_[i];
    queue.push_back(entityType);
    // Only the head of the queue is worked on. If this purchase is the sole entry it starts now;
    // otherwise CreateDoneCallback resumes it when its turn comes.
    if (queue.size() == 1) creators[entityType]->Resume();
    return true;
}

bool LevelView::CreateNewEnemyCreator(EntityType entityType) { return CreateNewCreator(entityType, FactionType::Enemy); }

// Called by a creator when a unit is finished or cancelled. With the queue A, B, A, finishing the
// first A leaves B, A: A's creator is paused and B's resumed. With A, A, B the same creator is
// paused and then resumed at once, since it is the head again.
void LevelView::CreateDoneCallback(FactionType factionType, EntityType entityType, bool destroyCreator, bool cancel) {
    const std::size_t i = SideIndex(factionType);
    std::vector<EntityType>& queue = createQueue_[i];
    // A cancel makes no unit and leaves the queue alone, because CancelCreateNewCreator has
    // already taken the entry out; erasing the front here as well would lose another purchase.
    if (!cancel) {
        if (!queue.empty()) queue.erase(queue.begin());
        if (factionType == FactionType::Ally) {
            services_.Audio().PlaySound(Audio::Buy, entityType, &transform());
        }
        engine::Entity* unit = CreateNewEntity(entityType, factionType);
        if (unit && observer_.UnitBought) observer_.UnitBought(*unit, factionType);
    }
    if (destroyCreator) {
        DestroyCreator(factionType, entityType);
    } else if (engine::Creating* creating = CreatorOf(factionType, entityType)) {
        creating->Pause();
    }
    if (!queue.empty()) {
        // The head is looked up afresh, after any destruction above, so a creator that has just
        // been removed is not resumed.
        if (engine::Creating* head = CreatorOf(factionType, queue.front())) head->Resume();
    }
}

// Refunds one purchase of the ally at full cost and takes it off the soldier count and the queue.
// The enemy side has no counterpart.
void LevelView::CancelCreateNewCreator(EntityType entityType) {
    UpdateSoldierCount(-1);
    engine::IGoldManager::GoldArray golds = battle_->Gold()->Golds();
    golds[0] += GetEntityCreator(entityType)->Cost();
    battle_->Gold()->SetGolds(golds);
    ReportGold();

    engine::Creating* creating = CreatorOf(FactionType::Ally, entityType);
    if (!creating) return;
    std::vector<EntityType>& queue = createQueue_[0];
    // The search runs from the back so that the newest purchase of the kind goes and earlier ones
    // keep their turn. With A, B, A the result is A, B. A reverse iterator's base lies one element
    // further on, hence the step with std::next before erase.
    auto last = std::find(queue.rbegin(), queue.rend(), entityType);
    if (last != queue.rend()) queue.erase(std::next(last).base());
    // The queue is already corrected at this point, so a cancel reported through
    // CreateDoneCallback resumes the right head.
    creating->RemoveWait(1);
}

// The creator leaves the world before its object is destroyed, so the world does not keep an
// entity that is going away. The map entry is erased even when the object has already gone.
void LevelView::DestroyCreator(FactionType factionType, EntityType entityType) {
    CreatorMap& creators = creators_[SideIndex(factionType)];
    auto found = creators.find(entityType);
    if (found == creators.end()) return;
    if (engine::Creating* creating = found->second.Get()) {
        if (auto* entity = creating->gameObject().GetComponent<engine::Creator>()) battle_->World().RemoveEntity(*entity);
        platform::Destroy(&creating->gameObject());
    }
    creators.erase(found);
}

engine::Creating* LevelView::CreatorOf(FactionType factionType, EntityType entityType) const {
    const CreatorMap& creators = creators_[SideIndex(factionType)];
    auto found = creators.find(entityType);
    return found == creators.end() ? nullptr : found->second.Get();
}

const std::vector<EntityType>& LevelView::CreateQueue(FactionType factionType) const {
    return createQueue_[SideIndex(factionType)];
}

// Every unit except the archer towers is made here, whether bought, sent by the level or placed at
// the start. It takes no gold and does not change the soldier count; those belong to the callers.
// A given position is local to this view, and without one the unit starts at its side's provider
// marker.
engine::Entity* LevelView::CreateNewEntity(EntityType entityType, FactionType factionType,
                                           std::optional<platform::Vector3> position) {
    const bool ally = factionType == FactionType::Ally;
    // From here on the provider and the unit's numbers are looked up by the mapped kind, which for
    // the enemy may differ from the kind asked for.
    const EntityType kind = ally ? entityType : engine::EnemyFieldedKind(entityType);
    engine::Entity* entity = ProviderOf(kind).CreateInstance(battle_->World(), factionType, GetEntityCreator(kind));
    platform::Transform& at = entity->transform();
    at.SetParent(&transform(), false);
    at.SetLocalPosition(position ? *position
                                 : (ally ? LocalPositionOf(providerPosition, "providerPosition")
                                         : LocalPositionOf(enemyProviderPosition, "enemyProviderPosition")));

    if (ally) {
        if (auto* countDown = entity->gameObject().GetComponent<engine::CountDown>()) {
            // Gives ally units the means to change the soldier count later on; enemy units are
            // never part of that count.
            countDown->SetSoldierCountCallback([this](std::int32_t change) { UpdateSoldierCount(change); });
        }
    }
    // Soldiers take a place in their side's formation. Miners do not, and receive their digging
    // numbers instead.
    if (dynamic_cast<engine::Soldier*>(entity)) {
        battle_->Formation(factionType)->AddNewSoldier(*entity);
    } else if (dynamic_cast<engine::Miner*>(entity)) {
        if (auto* mining = entity->gameObject().GetComponent<engine::Mining>()) {
            const engine::IMineCreator& mine = creatorConfig_->Mine();
            mining->SetBagGolds(mine.BagGold());
            mining->SetGoldsEachDig(mine.GoldEachDig());
            mining->SetTimeForEachDig(mine.TimeForEachDig());
        }
    }
    // A separate test and not another else branch, so a wizard that is also a Soldier gets both
    // its formation place and its minion limits.
    if (auto* wizard = dynamic_cast<engine::Wizard*>(entity)) {
        const engine::IMagicMinion& minion = creatorConfig_->MagicMinion();
        wizard->SetMaxMinion(minion.Minion());
        wizard->SetCurrentMinion(0);
        wizard->SetDelayForMininon(minion.Delay());
    }
    battle_->World().AddEntity(*entity);
    if (ally) {
        battle_->Skills()->ApplyAllySkill(*entity);
    } else {
        battle_->Skills()->ApplyEnemySkill(*entity);
    }
    // The skin comes after the skills because it is chosen from the unit's total skill.
    // SpearLegend has one fixed skin, and a Minion keeps the one it was created with.
    if (auto* faction = entity->gameObject().GetComponent<engine::FactionComponent>()) {
        if (entity->Type() == EntityType::SpearLegend) {
            faction->SetSkin("Legend");
        } else if (entity->Type() != EntityType::Minion) {
            faction->SetSkinWithSkill(battle_->Skills()->GetTotalSkill(*entity, factionType));
        }
    }
    if (observer_.UnitCreated) observer_.UnitCreated(*entity, factionType);
    return entity;
}

engine::Entity* LevelView::CreateNewEnemyEntity(EntityType entityType, std::optional<platform::Vector3> position) {
    return CreateNewEntity(entityType, FactionType::Enemy, position);
}

engine::Entity* LevelView::CreateInstantNewEntity(EntityType entityType, FactionType factionType,
                                                  std::optional<platform::Vector3> position) {
    return CreateNewEntity(entityType, factionType, position);
}

void LevelView::CreateInstantNewEnemyWithDelay(EntityType entityType, float delay) {
    // Engine time, not battle steps: a dialog that pauses the game holds the unit back too.
    engine::BattleClock::DelayedCall(delay, [this, entityType] { CreateNewEnemyEntity(entityType); },
                                     platform::Ref<platform::Object>(this));
}

// hasBoss_ has to be set before ChangeMusic, which passes it on to the scene.
void LevelView::CreateBoss(FactionType factionType) {
    CreateNewEntity(EntityType::Boss, factionType);
    hasBoss_ = true;
    ChangeMusic();
}

// Towers take a place among the tower positions instead of the soldiers' formation, and they get
// no skin here, which is why they do not go through CreateNewEntity.
engine::Entity* LevelView::CreateNewArcherTower(FactionType factionType) {
    const bool ally = factionType == FactionType::Ally;
    const EntityType kind = ally ? EntityType::ArcherTower : EntityType::ArcherTowerEnemy;
    engine::Entity* tower = ProviderOf(kind).CreateInstance(battle_->World(), factionType, GetEntityCreator(kind));
    platform::Transform& at = tower->transform();
    at.SetParent(&transform(), false);
    at.SetLocalPosition(ally ? LocalPositionOf(providerPosition, "providerPosition")
                             : LocalPositionOf(enemyProviderPosition, "enemyProviderPosition"));
    battle_->TowerPlaces(factionType)->AddNewSoldier(*tower);
    battle_->World().AddEntity(*tower);
    // The ally's upgrade lists are keyed by kind, so an enemy tower only takes entries made
    // for ArcherTowerEnemy.
    battle_->Skills()->ApplyAllySkill(*tower);
    if (observer_.UnitCreated) observer_.UnitCreated(*tower, factionType);
    return tower;
}

// Records a soldier that has fallen back past its base, then adds towers to match and puts all the
// side's towers to work. A soldier is listed once however often it retreats, so repeated retreats
// by one unit do not raise the tower count.
void LevelView::ByPassTheBaseWhenRetreat(engine::Entity& entity, FactionType factionType) {
    auto& retreated = retreatSoldiers_[SideIndex(factionType)];
    const bool known = std::any_of(retreated.begin(), retreated.end(),
                                   [&entity](const platform::Ref<engine::Entity>& e) { return e.Get() == &entity; });
    if (!known) retreated.emplace_back(&entity);
    FillArcherTower(factionType);
    ActiveArcherTower(factionType);
}

void LevelView::FillArcherTower(FactionType factionType) {
    const std::size_t n = retreatSoldiers_[SideIndex(factionType)].size();
    // Without this return, n - 1 would wrap round to a huge unsigned value, fail the test below
    // and ask for five towers with nobody retreated.
    if (n == 0) return;
    // One tower for every three soldiers begun, up to five: 1 to 3 soldiers give 1 tower, 4 give
    // (4 - 1) / 3 + 1 = 2, and 13 or more give 5.
    const std::size_t wanted = n - 1 < 15 ? (n - 1) / 3 + 1 : 5;
    auto& towers = archerTowerList_[SideIndex(factionType)];
    while (towers.size() < wanted) {
        engine::Entity* tower = CreateNewArcherTower(factionType);
        // A failed cast still adds a null entry, which keeps the loop finite; the methods that
        // switch towers on and off skip such entries.
        towers.emplace_back(dynamic_cast<engine::ArcherTower*>(tower));
    }
}

void LevelView::ActiveArcherTower(FactionType factionType) {
    for (const auto& tower : archerTowerList_[SideIndex(factionType)]) {
        if (tower) tower->SetIsWait(false);
    }
}

void LevelView::DeactiveArcherTower(FactionType factionType) {
    for (const auto& tower : archerTowerList_[SideIndex(factionType)]) {
        if (tower) tower->SetIsWait(true);
    }
}

const std::vector<platform::Ref<engine::ArcherTower>>& LevelView::ArcherTowers(FactionType factionType) const {
    return archerTowerList_[SideIndex(factionType)];
}

std::size_t LevelView::RetreatedSoldiers(FactionType factionType) const {
    return retreatSoldiers_[SideIndex(factionType)].size();
}

engine::ControlCommand LevelView::AllyCommand() const { return battle_->Control()->Command(); }
engine::ControlCommand LevelView::EnemyCommand() const { return battle_->EnemyControl()->Command(); }

// The commands are read back from the control managers, so each order below sets its command first
// and calls this afterwards; the other way round the scene would be given the old command.
void LevelView::ChangeMusic() const {
    if (sceneCallback_.ChangeMusic) sceneCallback_.ChangeMusic(AllyCommand(), EnemyCommand(), hasBoss_);
}

void LevelView::Retreat() {
    battle_->Control()->SetCommand(engine::ControlCommand::Retreat);
    ChangeMusic();
}
void LevelView::Defense() {
    battle_->Control()->SetCommand(engine::ControlCommand::Defense);
    ChangeMusic();
}
void LevelView::Attack() {
    battle_->Control()->SetCommand(engine::ControlCommand::Attack);
    ChangeMusic();
}
void LevelView::EnemyRetreat() {
    battle_->EnemyControl()->SetCommand(engine::ControlCommand::Retreat);
    ChangeMusic();
}
void LevelView::EnemyDefense() {
    battle_->EnemyControl()->SetCommand(engine::ControlCommand::Defense);
    ChangeMusic();
}
void LevelView::EnemyAttack() {
    battle_->EnemyControl()->SetCommand(engine::ControlCommand::Attack);
    ChangeMusic();
}

void LevelView::ApplyBooster(engine::BoosterType boosterType) { battle_->Boosters()->ApplyBooster(boosterType); }

void LevelView::BoosterProcess(engine::BoosterType boosterType, float value) {
    if (sceneCallback_.BoosterProcess) sceneCallback_.BoosterProcess(boosterType, value);
}

// The amount is a percentage of the statue's maximum health: 25 with a maximum of 400 gives 25 /
// 100 * 400 = 100. The division is done in float, since integer division would turn anything below
// 100 into zero. A side without a statue is skipped.
void LevelView::GiveStatueHealth(FactionType factionType, std::int32_t amount) {
    engine::Statue* statue = StatueOf(factionType);
    if (!statue) return;
    if (auto* health = statue->gameObject().GetComponent<engine::Health>()) {
        health->GiveHealth(static_cast<float>(amount) / 100.0f * health->MaxHealth());
    }
}

// Only passes the result on to the scene; the battle stays assembled until ReleaseBattle.
void LevelView::LevelCompleted(bool win) {
    if (sceneCallback_.OnLevelCompleted) sceneCallback_.OnLevelCompleted(win);
}

}  // namespace game
