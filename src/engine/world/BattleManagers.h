#pragma once

namespace engine {

class IBoosterManager;
class IControlManager;
class IFactionManager;
class IFightManager;
class IGoldManager;
class ILevelManager;
class IMineManager;
class IPositionManager;
class ISkillManager;

// The battle's managers as its world carries them, so that any component reaches them through
// its entity. The world does not own them: whoever builds the battle fills each slot once, in
// the order the managers are made, and keeps them alive as long as the world. An empty slot
// is a part this battle runs without.
struct BattleManagers {
    IControlManager* control = nullptr;
    IControlManager* enemyControl = nullptr;
    IGoldManager* gold = nullptr;
    ILevelManager* level = nullptr;
    // The soldiers' formations and the archer towers' places, per side.
    IPositionManager* position = nullptr;
    IPositionManager* enemyPosition = nullptr;
    IPositionManager* towerPosition = nullptr;
    IPositionManager* enemyTowerPosition = nullptr;
    IFactionManager* ally = nullptr;
    IFactionManager* enemy = nullptr;
    IFightManager* prepair = nullptr;
    IFightManager* fight = nullptr;
    ISkillManager* skill = nullptr;
    IMineManager* mine = nullptr;
    IBoosterManager* booster = nullptr;
};

}  // namespace engine
