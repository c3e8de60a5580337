/*
 * Tells the component registry which component names the level templates may use and which members
 * their data fills. It has to run before a template is loaded, which is why BattleSession calls it
 * first when building a level.
 */
#include "game/battle/BattleSceneComponents.h"

#include "engine/entities/Statue.h"
#include "engine/world/BattleComponents.h"
#include "game/battle/CreateButton.h"
#include "game/battle/LevelView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void RegisterBattleSceneComponents() {
    engine::RegisterBattleComponents();
    auto& registry = platform::ComponentRegistry::Instance();
    // The strings are the names used in the template data, the member pointers say where the
    // values go. A member can be renamed freely, but changing its string breaks the link to
    // existing templates.
    registry.Register<LevelView>("LevelView")
        .Field("Golds", &LevelView::Golds)
        .Field("maxSoldier", &LevelView::maxSoldier, 0, 1000)
        .Field("AllyStatue", &LevelView::AllyStatue)
        .Field("EnemyStatue", &LevelView::EnemyStatue)
        .Field("centerPoint", &LevelView::centerPoint)
        .Field("basePoint", &LevelView::basePoint)
        .Field("enemyBasePoint", &LevelView::enemyBasePoint)
        .Field("providerPosition", &LevelView::providerPosition)
        .Field("enemyProviderPosition", &LevelView::enemyProviderPosition)
        .Field("defensePosition", &LevelView::defensePosition)
        .Field("enemyDefensePosition", &LevelView::enemyDefensePosition)
        .Field("towerPosition", &LevelView::towerPosition)
        .Field("enemyTowerPosition", &LevelView::enemyTowerPosition)
        .Field("creatorTemplate", &LevelView::creatorTemplate);
    // Registered for buttons that come from template data; BattleSession makes its own with
    // CreateHeadless.
    registry.Register<CreateButton>("CreateButton")
        .Field("costText", &CreateButton::costText)
        .Field("createProgress", &CreateButton::createProgress)
        .Field("cancelButton", &CreateButton::cancelButton);
}

}  // namespace game
