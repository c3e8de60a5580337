#include "game/battle/LevelView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "engine/behavior/Mining.h"
#include "engine/behavior/MiningListener.h"
#include "engine/behavior/SoldierListener.h"
#include "engine/behavior/TowerListener.h"
#include "engine/combat/DamageListener.h"
#include "engine/combat/DefaultFactionManager.h"
#include "engine/combat/DefaultFightManager.h"
#include "engine/combat/EncounterListener.h"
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
#include "engine/manager/DefaultMineManager.h"
#include "engine/manager/DefaultPositionManager.h"
#include "engine/manager/TowerPositionManager.h"
#include "engine/strategy/Creating.h"
#include "engine/strategy/Creator.h"
#include "engine/strategy/DefaultBoosterManager.h"
#include "engine/strategy/DefaultSkillManager.h"
#include "engine/strategy/EntityProvider.h"
#include "engine/world/BattleClock.h"
#include "engine/world/BehaviorActivity.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/world/DestructionActivity.h"
#include "engine/world/FightingActivity.h"
#include "engine/world/UpdateActivity.h"
#include "game/battle/CreateButton.h"
#include "services/AudioManager.h"
#include "services/ConfigManager.h"
#include "services/ServiceLocator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/Instantiate.h"
#include "platform/tween/TweenManager.h"

namespace game {

using engine::EntityType;
using engine::FactionType;

namespace {

void PlaySound(Audio audio, platform::Transform* at) { ServiceLocator::Resolve<AudioManager>().PlaySound(audio, at); }

}  // namespace

LevelView::LevelView() = default;

LevelView::~LevelView() { ReleaseBattle(); }

void LevelView::OnDestroy() { ReleaseBattle(); }

void LevelView::ReleaseBattle() {
    // Managers first, the world last: each of them points into it.
    boosterManager_.reset();
    mineManager_.reset();
    skillManager_.reset();
    fightManager_.reset();
    prepairManager_.reset();
    enemyManager_.reset();
    allyManager_.reset();
    enemyTowerPositionManager_.reset();
    towerPositionManager_.reset();
    enemyPositionManager_.reset();
    positionManager_.reset();
    levelManager_.reset();
    goldManager_.reset();
    enemyControlManager_.reset();
    controlManager_.reset();
    providers_.clear();
    driver_.reset();
    world_.reset();
}

std::size_t LevelView::SideIndex(FactionType factionType) { return factionType == FactionType::Ally ? 0 : 1; }

platform::Vector3 LevelView::LocalPositionOf(const platform::Ref<platform::Transform>& marker, const char* name) {
    if (!marker) throw std::logic_error(fmt::format("LevelView: the battle template has no {} marker", name));
    return marker->localPosition();
}

void LevelView::Initialize(std::int32_t level, engine::LevelMode mode, const Buttons& buttons,
                           SceneCallback sceneCallback, SoldierCountCallback soldierCountCallback) {
    if (world_) throw std::logic_error("LevelView::Initialize: the battle is already assembled");
    if (Golds.size() != 2) {
        throw std::logic_error(fmt::format("LevelView: Golds holds {} values; it needs the ally's and the enemy's",
                                           Golds.size()));
    }
    if (!AllyStatue) throw std::logic_error("LevelView: the battle template has no AllyStatue");

    // 1-3: the production lines start empty; the create buttons by kind; the scene's callbacks.
    for (auto& list : retreatSoldiers_) list.clear();
    for (auto& list : archerTowerList_) list.clear();
    createButtons_.clear();
    for (std::size_t i = 0; i < buttons.size(); ++i) createButtons_[engine::BuyableKinds[i]] = buttons[i];
    sceneCallback_ = std::move(sceneCallback);
    soldierCountCallback_ = std::move(soldierCountCallback);
    soldierCount_ = 0;

    // 4-6: the world, its activities (run last-added first) and its contact listeners.
    engine::TowerCallback towerCallback;
    towerCallback.DeactiveArcherTower = [this](FactionType side) { DeactiveArcherTower(side); };
    towerCallback.ByPassTheBaseWhenRetreat = [this](engine::Entity& entity, FactionType side) {
        ByPassTheBaseWhenRetreat(entity, side);
    };
    world_ = std::make_unique<engine::DefaultEntityManager>(&gameObject(), nullptr, std::move(towerCallback),
                                                            centerPoint.Get(), basePoint.Get(), enemyBasePoint.Get(),
                                                            true);
    driver_ = std::make_unique<engine::FixedStepDriver>(*world_);
    world_->AddActivity(std::make_unique<engine::DestructionActivity>(*world_));
    world_->AddActivity(std::make_unique<engine::UpdateActivity>(*world_));
    world_->AddActivity(std::make_unique<engine::BehaviorActivity>(*world_, engine::FixedStepDriver::kStep));
    world_->AddActivity(std::make_unique<engine::FightingActivity>(*world_));
    world_->AddListener(std::make_unique<engine::EncounterListener>());
    world_->AddListener(std::make_unique<engine::MiningListener>());
    world_->AddListener(std::make_unique<engine::SoldierListener>());
    world_->AddListener(std::make_unique<engine::DamageListener>());
    world_->AddListener(std::make_unique<engine::TowerListener>());

    // 7-9: the unit numbers, the buttons' costs and one provider per kind.
    creatorConfig_.emplace(engine::CreatorConfig::Load(ServiceLocator::Resolve<ConfigManager>()));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) buttons[i]->SetCost(GetEntityCreator(engine::BuyableKinds[i])->Cost());
    }
    providers_.clear();
    for (EntityType kind : engine::ProducedKinds) providers_[kind] = std::make_unique<engine::EntityProvider>(kind);

    // 10-17: the managers, each plugged into the world; later ones read earlier ones.
    controlManager_ = std::make_unique<engine::DefaultControlManager>();
    enemyControlManager_ = std::make_unique<engine::DefaultControlManager>();
    world_->SetControlManager(controlManager_.get());
    world_->SetEnemyControlManager(enemyControlManager_.get());
    goldManager_ = std::make_unique<engine::DefaultGoldManager>(
        [this](FactionType side, std::int32_t amount) { OnGold(side, amount); },
        engine::IGoldManager::GoldArray{Golds[0], Golds[1]});
    world_->SetGoldManager(goldManager_.get());

    engine::LevelCallback levelCallback;
    levelCallback.CreateNewEnemy = [this](EntityType kind) { return CreateNewEnemyCreator(kind); };
    levelCallback.IsFullOfSoldier = [this] { return soldierCountCallback_.IsFull && soldierCountCallback_.IsFull(); };
    levelCallback.CreateInstantNewSoldier = [this](EntityType kind, FactionType side,
                                                   std::optional<platform::Vector3> at) {
        return CreateInstantNewEntity(kind, side, at);
    };
    levelCallback.ShowReinforcementsDialog = sceneCallback_.ShowDialogReinforcements;
    levelCallback.CreateReinforcements = [this](EntityType kind, float delay) {
        CreateInstantNewEnemyWithDelay(kind, delay);
    };
    levelCallback.CreateEnemyDefenseMode = levelCallback.CreateReinforcements;
    levelCallback.Retreat = [this] { EnemyRetreat(); };
    levelCallback.Defense = [this] { EnemyDefense(); };
    levelCallback.Attack = [this] { EnemyAttack(); };
    levelCallback.CreateBoss = [this](FactionType side) { CreateBoss(side); };
    levelCallback.LevelCompleted = [this](bool win) { LevelCompleted(win); };
    levelCallback.GiveStatueHealth = [this](FactionType side, std::int32_t amount) { GiveStatueHealth(side, amount); };
    levelManager_ = std::make_unique<engine::DefaultLevelManager>(*world_, std::move(levelCallback), level);
    world_->SetLevelManager(levelManager_.get());

    positionManager_ = std::make_unique<engine::DefaultPositionManager>(
        FactionType::Ally, LocalPositionOf(defensePosition, "defensePosition"));
    enemyPositionManager_ = std::make_unique<engine::DefaultPositionManager>(
        FactionType::Enemy, LocalPositionOf(enemyDefensePosition, "enemyDefensePosition"));
    world_->SetPositionManager(positionManager_.get());
    world_->SetEnemyPositionManager(enemyPositionManager_.get());
    towerPositionManager_ =
        std::make_unique<engine::TowerPositionManager>(LocalPositionOf(towerPosition, "towerPosition"));
    enemyTowerPositionManager_ =
        std::make_unique<engine::TowerPositionManager>(LocalPositionOf(enemyTowerPosition, "enemyTowerPosition"));
    world_->SetTowerPositionManager(towerPositionManager_.get());
    world_->SetEnemyTowerPositionManager(enemyTowerPositionManager_.get());
    allyManager_ = std::make_unique<engine::DefaultFactionManager>(*world_, FactionType::Ally);
    enemyManager_ = std::make_unique<engine::DefaultFactionManager>(*world_, FactionType::Enemy);
    world_->SetAllyManager(allyManager_.get());
    world_->SetEnemyManager(enemyManager_.get());
    prepairManager_ = std::make_unique<engine::DefaultFightManager>(engine::SoldierState::Prepair);
    fightManager_ = std::make_unique<engine::DefaultFightManager>(engine::SoldierState::Fight);
    world_->SetPrepairManager(prepairManager_.get());
    world_->SetFightManager(fightManager_.get());
    skillManager_ = std::make_unique<engine::DefaultSkillManager>(*world_);
    world_->SetSkillManager(skillManager_.get());

    // 18-20: what the template placed, then the managers that collect it.
    RegisterTemplateEntities();
    mineManager_ = std::make_unique<engine::DefaultMineManager>(*world_);
    world_->SetMineManager(mineManager_.get());
    boosterManager_ = std::make_unique<engine::DefaultBoosterManager>(
        *world_, [this](engine::BoosterType type, float value) { BoosterProcess(type, value); });
    world_->SetBoosterManager(boosterManager_.get());

    // 21-23: the gold bar, the statues, and two opening miners a side (none for the enemy in
    // a defence level, whose waves come on their own).
    ReportGold();
    SetStatueDefaultConfig(level);
    for (int round = 0; round < 2; ++round) {
        UpdateSoldierCount(+1);
        CreateNewEntity(EntityType::Miner, FactionType::Ally);
        if (mode != engine::LevelMode::Defense) CreateNewEntity(EntityType::MinerEnemy, FactionType::Enemy);
    }
}

void LevelView::RegisterTemplateEntities() {
    const engine::IMineCreator& mine = creatorConfig_->Mine();
    for (engine::Entity* entity : gameObject().GetComponentsInChildren<engine::Entity>()) {
        if (!entity->IsAlive()) continue;
        world_->AddEntity(*entity);
        if (auto* field = dynamic_cast<engine::Mine*>(entity)) {
            field->SetMaxGold(mine.MaxGold());
            field->SetMaxMiner(mine.MaxMiner());
        }
    }
}

void LevelView::Step(float delta) {
    if (driver_) driver_->Step(delta);
}

float LevelView::GetLevelLength() const {
    if (!enemyProviderPosition) throw std::logic_error("LevelView: the battle template has no enemyProviderPosition marker");
    return enemyProviderPosition->position().x;
}

const std::vector<std::int32_t>& LevelView::GetActiveSoldiers() const {
    if (!levelManager_) throw std::logic_error("LevelView::GetActiveSoldiers: the battle is not assembled");
    return levelManager_->GetEnemyStrategy(0).Soldiers();
}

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

void LevelView::OnGold(FactionType factionType, std::int32_t amount) {
    if (observer_.GoldIncome) observer_.GoldIncome(factionType, amount);
    engine::IGoldManager::GoldArray golds = goldManager_->Golds();
    if (factionType == FactionType::Ally) {
        golds[0] += amount;
        goldManager_->SetGolds(golds);
        ReportGold();
    } else {
        golds[1] += amount;
        goldManager_->SetGolds(golds);
    }
}

void LevelView::ReportGold() const {
    if (sceneCallback_.GoldCallback) sceneCallback_.GoldCallback(goldManager_->Golds()[0]);
}

void LevelView::SetStatueDefaultConfig(std::int32_t level) {
    engine::EntityProvider& statues = ProviderOf(EntityType::Statue);
    const engine::IEntityCreator* statue = GetEntityCreator(EntityType::Statue);
    statues.SetDefaultConfig(FactionType::Ally, *AllyStatue, statue);
    if (EnemyStatue) statues.SetDefaultConfig(FactionType::Enemy, *EnemyStatue, statue);

    AllyStatue->SetType(EntityType::Statue);
    skillManager_->ApplyAllySkill(*AllyStatue);
    if (auto* faction = AllyStatue->gameObject().GetComponent<engine::FactionComponent>()) {
        faction->SetSkinWithSkill(skillManager_->GetTotalSkill(*AllyStatue, FactionType::Ally));
    }
    if (EnemyStatue) {
        EnemyStatue->SetType(EntityType::Statue);
        skillManager_->ApplyEnemySkill(*EnemyStatue);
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

bool LevelView::CreateNewCreator(EntityType entityType, FactionType factionType) {
    const engine::IEntityCreator* creator = GetEntityCreator(entityType);
    if (!creator) {
        throw std::invalid_argument(fmt::format("LevelView: {} cannot be bought", engine::ToString(entityType)));
    }
    const std::int32_t cost = creator->Cost();
    const bool ally = factionType == FactionType::Ally;
    const std::size_t i = SideIndex(factionType);
    engine::IGoldManager::GoldArray golds = goldManager_->Golds();
    if (golds[i] < cost) {
        if (ally) {
            PlaySound(Audio::BuyWrong, &transform());
            if (sceneCallback_.GoldNotEnoughCallback) sceneCallback_.GoldNotEnoughCallback();
        }
        return false;
    }
    if (ally) {
        PlaySound(Audio::Tap, &transform());
        UpdateSoldierCount(+1);
    }
    golds[i] -= cost;
    goldManager_->SetGolds(golds);
    if (ally) ReportGold();

    CreatorMap& creators = creators_[i];
    auto found = creators.find(entityType);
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
        world_->AddEntity(*entity);
        engine::ICreateButton* button = ally ? createButtons_[entityType] : nullptr;
        creating->Initalize(factionType, entityType, button,
                            [this](FactionType side, EntityType kind, bool destroyCreator, bool cancel) {
                                CreateDoneCallback(side, kind, destroyCreator, cancel);
                            });
        creating->StartCreate(static_cast<float>(creator->Time()), 1);
    }
    std::vector<EntityType>& queue = createQueue_[i];
    queue.push_back(entityType);
    if (queue.size() == 1) creators[entityType]->Resume();
    return true;
}

bool LevelView::CreateNewEnemyCreator(EntityType entityType) { return CreateNewCreator(entityType, FactionType::Enemy); }

void LevelView::CreateDoneCallback(FactionType factionType, EntityType entityType, bool destroyCreator, bool cancel) {
    const std::size_t i = SideIndex(factionType);
    std::vector<EntityType>& queue = createQueue_[i];
    if (!cancel) {
        if (!queue.empty()) queue.erase(queue.begin());
        if (factionType == FactionType::Ally) {
            ServiceLocator::Resolve<AudioManager>().PlaySound(Audio::Buy, entityType, &transform());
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
        if (engine::Creating* head = CreatorOf(factionType, queue.front())) head->Resume();
    }
}

void LevelView::CancelCreateNewCreator(EntityType entityType) {
    UpdateSoldierCount(-1);
    engine::IGoldManager::GoldArray golds = goldManager_->Golds();
    golds[0] += GetEntityCreator(entityType)->Cost();
    goldManager_->SetGolds(golds);
    ReportGold();

    engine::Creating* creating = CreatorOf(FactionType::Ally, entityType);
    if (!creating) return;
    std::vector<EntityType>& queue = createQueue_[0];
    auto last = std::find(queue.rbegin(), queue.rend(), entityType);
    if (last != queue.rend()) queue.erase(std::next(last).base());
    creating->RemoveWait(1);
}

void LevelView::DestroyCreator(FactionType factionType, EntityType entityType) {
    CreatorMap& creators = creators_[SideIndex(factionType)];
    auto found = creators.find(entityType);
    if (found == creators.end()) return;
    if (engine::Creating* creating = found->second.Get()) {
        if (auto* entity = creating->gameObject().GetComponent<engine::Creator>()) world_->RemoveEntity(*entity);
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

engine::Entity* LevelView::CreateNewEntity(EntityType entityType, FactionType factionType,
                                           std::optional<platform::Vector3> position) {
    const bool ally = factionType == FactionType::Ally;
    const EntityType kind = ally ? entityType : engine::EnemyFieldedKind(entityType);
    engine::Entity* entity = ProviderOf(kind).CreateInstance(*world_, factionType, GetEntityCreator(kind));
    platform::Transform& at = entity->transform();
    at.SetParent(&transform(), false);
    at.SetLocalPosition(position ? *position
                                 : (ally ? LocalPositionOf(providerPosition, "providerPosition")
                                         : LocalPositionOf(enemyProviderPosition, "enemyProviderPosition")));

    if (ally) {
        if (auto* countDown = entity->gameObject().GetComponent<engine::CountDown>()) {
            countDown->SetSoldierCountCallback([this](std::int32_t change) { UpdateSoldierCount(change); });
        }
    }
    if (dynamic_cast<engine::Soldier*>(entity)) {
        (ally ? positionManager_ : enemyPositionManager_)->AddNewSoldier(*entity);
    } else if (dynamic_cast<engine::Miner*>(entity)) {
        if (auto* mining = entity->gameObject().GetComponent<engine::Mining>()) {
            const engine::IMineCreator& mine = creatorConfig_->Mine();
            mining->SetBagGolds(mine.BagGold());
            mining->SetGoldsEachDig(mine.GoldEachDig());
            mining->SetTimeForEachDig(mine.TimeForEachDig());
        }
    }
    if (auto* wizard = dynamic_cast<engine::Wizard*>(entity)) {
        const engine::IMagicMinion& minion = creatorConfig_->MagicMinion();
        wizard->SetMaxMinion(minion.Minion());
        wizard->SetCurrentMinion(0);
        wizard->SetDelayForMininon(minion.Delay());
    }
    world_->AddEntity(*entity);
    if (ally) {
        skillManager_->ApplyAllySkill(*entity);
    } else {
        skillManager_->ApplyEnemySkill(*entity);
    }
    if (auto* faction = entity->gameObject().GetComponent<engine::FactionComponent>()) {
        if (entity->Type() == EntityType::SpearLegend) {
            faction->SetSkin("Legend");
        } else if (entity->Type() != EntityType::Minion) {
            faction->SetSkinWithSkill(skillManager_->GetTotalSkill(*entity, factionType));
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

void LevelView::CreateBoss(FactionType factionType) {
    CreateNewEntity(EntityType::Boss, factionType);
    hasBoss_ = true;
    ChangeMusic();
}

engine::Entity* LevelView::CreateNewArcherTower(FactionType factionType) {
    const bool ally = factionType == FactionType::Ally;
    const EntityType kind = ally ? EntityType::ArcherTower : EntityType::ArcherTowerEnemy;
    engine::Entity* tower = ProviderOf(kind).CreateInstance(*world_, factionType, GetEntityCreator(kind));
    platform::Transform& at = tower->transform();
    at.SetParent(&transform(), false);
    at.SetLocalPosition(ally ? LocalPositionOf(providerPosition, "providerPosition")
                             : LocalPositionOf(enemyProviderPosition, "enemyProviderPosition"));
    (ally ? towerPositionManager_ : enemyTowerPositionManager_)->AddNewSoldier(*tower);
    world_->AddEntity(*tower);
    // The ally's upgrade lists are keyed by kind, so an enemy tower only takes entries made
    // for ArcherTowerEnemy.
    skillManager_->ApplyAllySkill(*tower);
    if (observer_.UnitCreated) observer_.UnitCreated(*tower, factionType);
    return tower;
}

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
    if (n == 0) return;
    const std::size_t wanted = n - 1 < 15 ? (n - 1) / 3 + 1 : 5;
    auto& towers = archerTowerList_[SideIndex(factionType)];
    while (towers.size() < wanted) {
        engine::Entity* tower = CreateNewArcherTower(factionType);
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

engine::ControlCommand LevelView::AllyCommand() const { return controlManager_->Command(); }
engine::ControlCommand LevelView::EnemyCommand() const { return enemyControlManager_->Command(); }

void LevelView::ChangeMusic() const {
    if (sceneCallback_.ChangeMusic) sceneCallback_.ChangeMusic(AllyCommand(), EnemyCommand(), hasBoss_);
}

void LevelView::Retreat() {
    controlManager_->SetCommand(engine::ControlCommand::Retreat);
    ChangeMusic();
}
void LevelView::Defense() {
    controlManager_->SetCommand(engine::ControlCommand::Defense);
    ChangeMusic();
}
void LevelView::Attack() {
    controlManager_->SetCommand(engine::ControlCommand::Attack);
    ChangeMusic();
}
void LevelView::EnemyRetreat() {
    enemyControlManager_->SetCommand(engine::ControlCommand::Retreat);
    ChangeMusic();
}
void LevelView::EnemyDefense() {
    enemyControlManager_->SetCommand(engine::ControlCommand::Defense);
    ChangeMusic();
}
void LevelView::EnemyAttack() {
    enemyControlManager_->SetCommand(engine::ControlCommand::Attack);
    ChangeMusic();
}

void LevelView::ApplyBooster(engine::BoosterType boosterType) { boosterManager_->ApplyBooster(boosterType); }

void LevelView::BoosterProcess(engine::BoosterType boosterType, float value) {
    if (sceneCallback_.BoosterProcess) sceneCallback_.BoosterProcess(boosterType, value);
}

void LevelView::GiveStatueHealth(FactionType factionType, std::int32_t amount) {
    engine::Statue* statue = StatueOf(factionType);
    if (!statue) return;
    if (auto* health = statue->gameObject().GetComponent<engine::Health>()) {
        health->GiveHealth(static_cast<float>(amount) / 100.0f * health->MaxHealth());
    }
}

void LevelView::LevelCompleted(bool win) {
    if (sceneCallback_.OnLevelCompleted) sceneCallback_.OnLevelCompleted(win);
}

}  // namespace game
