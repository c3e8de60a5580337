#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/strategy/CreatorConfig.h"
#include "vocabulary/ControlCommand.h"
#include "vocabulary/EntityKind.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"
#include "engine/manager/LevelCallback.h"
#include "engine/world/BattleServices.h"
#include "vocabulary/LevelMode.h"
#include "game/battle/BattleObserver.h"
#include "game/battle/SceneCallback.h"
#include "game/battle/SoldierCountCallback.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class Prefab;
class Transform;
}  // namespace platform

namespace engine {
class ArcherTower;
class Battle;
class Creating;
class DefaultEntityManager;
class DefaultGoldManager;
class DefaultLevelManager;
class Entity;
class EntityProvider;
class IEntityCreator;
class Statue;
}  // namespace engine

namespace game {

class CreateButton;

// The root of a level's battle content. Its template holds the statues, mines, bases, the
// booster control and the field's marker points; Initialize turns that into a running battle.
// From then on it is the battle's factory: it runs both sides' production lines (bought units
// appear one at a time, in purchase order), makes units and archer towers with their numbers,
// upgrades and skins, relays the level manager's requests to the world and reports the battle's
// events up to the level scene.
class LevelView final : public platform::Component {
public:
    using Buttons = std::array<CreateButton*, engine::BuyableKinds.size()>;

    LevelView();
    ~LevelView() override;
    LevelView(const LevelView&) = delete;
    LevelView& operator=(const LevelView&) = delete;

    void OnDestroy() override;

    // Builds the battle. `buttons` are the ally's create buttons in the order of engine::BuyableKinds; a
    // null entry is a kind without a button. Throws when the
    // template cannot be assembled (no booster control, a malformed configuration document).
    void Initialize(std::int32_t level, engine::LevelMode mode, const Buttons& buttons, SceneCallback sceneCallback,
                    SoldierCountCallback soldierCountCallback);
    bool Initialized() const { return battle_ != nullptr; }

    // Runs the battle steps that `delta` seconds of frame time hold.
    void Step(float delta);

    std::int32_t MaxSoldier() const { return maxSoldier; }
    // The enemy spawn point's x, which bounds the camera's scrolling.
    float GetLevelLength() const;
    // The unit numbers the current level's enemy strategy fields.
    const std::vector<std::int32_t>& GetActiveSoldiers() const;

    // Buying (level scene for the ally, level manager for the enemy); false without enough gold.
    bool CreateNewCreator(engine::EntityType entityType, engine::FactionType factionType);
    bool CreateNewEnemyCreator(engine::EntityType entityType);
    void CancelCreateNewCreator(engine::EntityType entityType);

    // One unit at once, at `position` (local to the view) or at its side's spawn point.
    engine::Entity* CreateNewEntity(engine::EntityType entityType, engine::FactionType factionType,
                                    std::optional<platform::Vector3> position = std::nullopt);
    engine::Entity* CreateNewEnemyEntity(engine::EntityType entityType,
                                         std::optional<platform::Vector3> position = std::nullopt);
    engine::Entity* CreateInstantNewEntity(engine::EntityType entityType, engine::FactionType factionType,
                                           std::optional<platform::Vector3> position);
    // An enemy unit `delay` seconds of scaled engine time from now.
    void CreateInstantNewEnemyWithDelay(engine::EntityType entityType, float delay);
    void CreateBoss(engine::FactionType factionType);
    engine::Entity* CreateNewArcherTower(engine::FactionType factionType);

    void ByPassTheBaseWhenRetreat(engine::Entity& entity, engine::FactionType factionType);
    void ActiveArcherTower(engine::FactionType factionType);
    void DeactiveArcherTower(engine::FactionType factionType);

    void Retreat();
    void Defense();
    void Attack();
    void EnemyRetreat();
    void EnemyDefense();
    void EnemyAttack();

    void ApplyBooster(engine::BoosterType boosterType);
    // Heals a side's statue by `amount` percent of its maximum health.
    void GiveStatueHealth(engine::FactionType factionType, std::int32_t amount);
    void LevelCompleted(bool win);

    // Read access for the level scene, the HUD and tools that watch a battle.
    engine::DefaultEntityManager* World() const;
    engine::DefaultLevelManager* LevelManager() const;
    engine::DefaultGoldManager* GoldManager() const;
    const engine::CreatorConfig& Config() const { return *creatorConfig_; }
    const engine::IEntityCreator* GetEntityCreator(engine::EntityType entityType) const;
    engine::ControlCommand AllyCommand() const;
    engine::ControlCommand EnemyCommand() const;
    std::int32_t SoldierCount() const { return soldierCount_; }
    bool HasBoss() const { return hasBoss_; }
    // The kinds bought and not yet made, in purchase order, per side.
    const std::vector<engine::EntityType>& CreateQueue(engine::FactionType factionType) const;
    // The running unit creator of a kind, per side; null when none runs.
    engine::Creating* CreatorOf(engine::FactionType factionType, engine::EntityType entityType) const;
    const std::vector<platform::Ref<engine::ArcherTower>>& ArcherTowers(engine::FactionType factionType) const;
    std::size_t RetreatedSoldiers(engine::FactionType factionType) const;

    // Replaces the watcher; it may be set before or after Initialize.
    void SetObserver(BattleObserver observer) { observer_ = std::move(observer); }

    // Editor values.
    std::vector<int> Golds{};
    int maxSoldier = 0;
    platform::Ref<engine::Statue> AllyStatue{};
    platform::Ref<engine::Statue> EnemyStatue{};
    platform::Ref<platform::Transform> centerPoint{};
    platform::Ref<platform::Transform> basePoint{};
    platform::Ref<platform::Transform> enemyBasePoint{};
    platform::Ref<platform::Transform> providerPosition{};
    platform::Ref<platform::Transform> enemyProviderPosition{};
    platform::Ref<platform::Transform> defensePosition{};
    platform::Ref<platform::Transform> enemyDefensePosition{};
    platform::Ref<platform::Transform> towerPosition{};
    platform::Ref<platform::Transform> enemyTowerPosition{};
    std::shared_ptr<const platform::Prefab> creatorTemplate{};

private:
    using CreatorMap = std::map<engine::EntityType, platform::Ref<engine::Creating>>;

    static std::size_t SideIndex(engine::FactionType factionType);
    static platform::Vector3 LocalPositionOf(const platform::Ref<platform::Transform>& marker, const char* name);

    void CheckTemplate() const;
    void ResetProductionLines(const Buttons& buttons, SceneCallback sceneCallback,
                              SoldierCountCallback soldierCountCallback);
    void LoadUnitNumbers(const Buttons& buttons);
    void BuildBattle(std::int32_t level);
    engine::LevelCallback LevelCallbacks();
    void OpenTheField(std::int32_t level, engine::LevelMode mode);
    void SetStatueDefaultConfig(std::int32_t level);
    void UpdateSoldierCount(std::int32_t value);
    void CreateDoneCallback(engine::FactionType factionType, engine::EntityType entityType, bool destroyCreator,
                            bool cancel);
    void DestroyCreator(engine::FactionType factionType, engine::EntityType entityType);
    void FillArcherTower(engine::FactionType factionType);
    void BoosterProcess(engine::BoosterType boosterType, float value);
    void OnGold(engine::FactionType factionType, std::int32_t amount);
    void ReportGold() const;
    void ChangeMusic() const;
    // Before the battle is in place: what its template placed, into `world`.
    void RegisterTemplateEntities(engine::DefaultEntityManager& world);
    engine::EntityProvider& ProviderOf(engine::EntityType entityType) const;
    engine::Statue* StatueOf(engine::FactionType factionType) const;
    void ReleaseBattle();

    SceneCallback sceneCallback_{};
    SoldierCountCallback soldierCountCallback_{};
    BattleObserver observer_{};
    std::map<engine::EntityType, CreateButton*> createButtons_{};
    std::array<CreatorMap, 2> creators_{};
    std::array<std::vector<engine::EntityType>, 2> createQueue_{};
    std::array<std::vector<platform::Ref<engine::Entity>>, 2> retreatSoldiers_{};
    std::array<std::vector<platform::Ref<engine::ArcherTower>>, 2> archerTowerList_{};
    std::optional<engine::CreatorConfig> creatorConfig_{};
    engine::BattleServices services_{};
    std::int32_t soldierCount_ = 0;
    bool hasBoss_ = false;

    std::unique_ptr<engine::Battle> battle_;
    // Declared after the battle so that they go first, while the world they made units for lives.
    std::map<engine::EntityType, std::unique_ptr<engine::EntityProvider>> providers_;
};

}  // namespace game
