#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/manager/IGoldManager.h"
#include "engine/manager/LevelCallback.h"
#include "engine/manager/TowerCallback.h"
#include "engine/world/BattleServices.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/world/FixedStepDriver.h"
#include "platform/math/Vector3.h"
#include "vocabulary/BoosterType.h"
#include "vocabulary/FactionType.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace engine {

class DefaultBoosterManager;
class DefaultControlManager;
class DefaultFactionManager;
class DefaultFightManager;
class DefaultGoldManager;
class DefaultLevelManager;
class DefaultMineManager;
class DefaultPositionManager;
class DefaultSkillManager;
class ILevelManager;
class TowerPositionManager;

// What a battle is built from besides the game's services. Each optional part, left unset,
// is left out: its managers are not made and their slots in the world stay empty, so that a
// test or a benchmark builds only what it exercises. The level scene sets every part.
struct BattleSetup {
    struct Gold {
        std::function<void(FactionType factionType, std::int32_t amount)> callback;
        IGoldManager::GoldArray golds{};
    };
    struct Level {
        LevelCallback callback;
        std::int32_t number = 0;
    };
    // Where each side's soldiers form up and its archer towers stand, local to the view.
    struct Formations {
        platform::Vector3 defense;
        platform::Vector3 enemyDefense;
        platform::Vector3 tower;
        platform::Vector3 enemyTower;
    };

    // The battle's root object; projectiles go under it.
    platform::GameObject* view = nullptr;
    TowerCallback towerCallback;
    platform::Transform* centerPoint = nullptr;
    platform::Transform* leftBasePoint = nullptr;
    platform::Transform* rightBasePoint = nullptr;

    // The battle's step activities and contact listeners.
    bool stepsAndContacts = false;
    // Both sides' command managers.
    bool commands = false;
    std::optional<Gold> gold;
    // The level manager read from the configuration; `levelManager`, when given instead, is
    // one made elsewhere (a test's double) that the battle uses without owning it.
    std::optional<Level> level;
    ILevelManager* levelManager = nullptr;
    std::optional<Formations> formations;
    // Needs a level manager.
    bool skills = false;
    // Registers what the battle's template placed, once the skill manager is made and before
    // the mines and the booster control are collected.
    std::function<void(DefaultEntityManager& world)> placeEntities;
    bool mines = false;
    // Needs a registered BoosterControl; running boosters report their progress here.
    std::function<void(BoosterType boosterType, float progress)> boosters;
};

// A running battle: its world and every manager the setup asks for, made in the order in
// which later ones read earlier ones through the world, each put in its world slot as it is
// made, and destroyed in the reverse order. The world also tells the battle's kill
// bookkeeping of every entity marked for destruction.
class Battle final {
public:
    // Throws what the managers throw (a malformed configuration document, a battle without a
    // BoosterControl when boosters are asked for, skills without a level manager).
    Battle(BattleSetup setup, const BattleServices& services);
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // The step activities (run last-added first: fights, behaviour, updates, then deaths) and
    // the contact listeners, in the battle's order.
    static void AddStepActivities(DefaultEntityManager& world);
    static void AddContactListeners(DefaultEntityManager& world);

    // Runs the battle steps that `delta` seconds of frame time hold.
    void Step(float delta) { driver_.Step(delta); }

    DefaultEntityManager& World() { return world_; }
    const DefaultEntityManager& World() const { return world_; }

    // Null where the setup left the part out.
    DefaultControlManager* Control() const { return control_.get(); }
    DefaultControlManager* EnemyControl() const { return enemyControl_.get(); }
    DefaultGoldManager* Gold() const { return gold_.get(); }
    DefaultLevelManager* Level() const { return level_.get(); }
    DefaultPositionManager* Formation(FactionType factionType) const;
    TowerPositionManager* TowerPlaces(FactionType factionType) const;
    DefaultSkillManager* Skills() const { return skills_.get(); }
    DefaultMineManager* Mines() const { return mines_.get(); }
    DefaultBoosterManager* Boosters() const { return boosters_.get(); }
    // Always made.
    DefaultFactionManager& Allies() const { return *ally_; }
    DefaultFactionManager& Enemies() const { return *enemy_; }
    DefaultFightManager& Prepair() const { return *prepair_; }
    DefaultFightManager& Fight() const { return *fight_; }

private:
    // Declared in the order of making; the world first, since every manager points into it.
    DefaultEntityManager world_;
    FixedStepDriver driver_;
    std::unique_ptr<DefaultControlManager> control_;
    std::unique_ptr<DefaultControlManager> enemyControl_;
    std::unique_ptr<DefaultGoldManager> gold_;
    std::unique_ptr<DefaultLevelManager> level_;
    std::unique_ptr<DefaultPositionManager> position_;
    std::unique_ptr<DefaultPositionManager> enemyPosition_;
    std::unique_ptr<TowerPositionManager> towerPosition_;
    std::unique_ptr<TowerPositionManager> enemyTowerPosition_;
    std::unique_ptr<DefaultFactionManager> ally_;
    std::unique_ptr<DefaultFactionManager> enemy_;
    std::unique_ptr<DefaultFightManager> prepair_;
    std::unique_ptr<DefaultFightManager> fight_;
    std::unique_ptr<DefaultSkillManager> skills_;
    std::unique_ptr<DefaultMineManager> mines_;
    std::unique_ptr<DefaultBoosterManager> boosters_;
};

}  // namespace engine
