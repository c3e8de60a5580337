#include "game/dialogs/DialogComponents.h"

#include <string>

#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogUpgrade.h"
#include "game/dialogs/DialogWaiting.h"
#include "game/dialogs/EntityUpgrade.h"
#include "game/hud/ButtonSkill.h"
#include "game/hud/GemBar.h"
#include "game/hud/HudComponents.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"
#include "vocabulary/EntityType.h"

namespace game {
namespace {

// Every dialog's template names the canvas group it fades.
template <class T>
auto RegisterDialog(const std::string& name) {
    return platform::ComponentRegistry::Instance().Register<T>(name).Field("canvasGroup", &DialogBase::SetCanvasGroup);
}

// The kinds the upgrade dialog has entries for.
platform::EnumNames<engine::EntityType> UpgradeKinds() {
    platform::EnumNames<engine::EntityType> names;
    for (const engine::EntityType kind : {engine::EntityType::Statue, engine::EntityType::Miner, engine::EntityType::Sword,
                                          engine::EntityType::Archer, engine::EntityType::Spear, engine::EntityType::Wizard,
                                          engine::EntityType::Giant}) {
        names.emplace_back(std::string(engine::ToString(kind)), kind);
    }
    return names;
}

}  // namespace

void RegisterDialogComponents() {
    RegisterHudComponents();
    RegisterDialog<DialogNotEnough>("DialogNotEnough").Field("Description", &DialogNotEnough::Description);
    RegisterDialog<DialogWaiting>("DialogWaiting").Field("waitingRun", &DialogWaiting::waitingRun);
    RegisterDialog<DialogUpgrade>("DialogUpgrade")
        .Field("gemBar", &DialogUpgrade::gemBar)
        .Field("levelText", &DialogUpgrade::levelText)
        .Field("playCostText", &DialogUpgrade::playCostText)
        .Field("skillTitle", &DialogUpgrade::skillTitle)
        .Field("skillIcon", &DialogUpgrade::skillIcon)
        .Field("skillDescription", &DialogUpgrade::skillDescription)
        .Field("skillLevelText", &DialogUpgrade::skillLevelText)
        .Field("skillPriceText", &DialogUpgrade::skillPriceText)
        .Field("SkillPrice", &DialogUpgrade::SkillPrice)
        .Field("SkillMax", &DialogUpgrade::SkillMax)
        .Field("upgradeButton", &DialogUpgrade::upgradeButton)
        .Field("entities", &DialogUpgrade::entities)
        .Field("buttonPlay", &DialogUpgrade::buttonPlay);
    platform::ComponentRegistry::Instance()
        .Register<EntityUpgrade>("EntityUpgrade")
        .Field("particle", &EntityUpgrade::particle)
        .Enum("entityType", &EntityUpgrade::entityType, UpgradeKinds())
        .Field("buttons", &EntityUpgrade::buttons)
        .Field("skeletonGraphic", &EntityUpgrade::skeletonGraphic);

    auto& handlers = platform::UIHandlers::Instance();
    handlers.Register<DialogNotEnough>("DialogNotEnough")
        .Handler("OnOkButtonClicked", &DialogNotEnough::OnOkButtonClicked)
        .Handler("OnClickOutSide", &DialogNotEnough::OnClickOutSide);
    handlers.Register<DialogUpgrade>("DialogUpgrade")
        .Handler("OnPlayButtonClicked", &DialogUpgrade::OnPlayButtonClicked)
        .Handler("OnUpgradeButtonClicked", &DialogUpgrade::OnUpgradeButtonClicked)
        .Handler("OnBackButtonClicked", &DialogUpgrade::OnBackButtonClicked)
        .Handler("OnGemsButtonClicked", &DialogUpgrade::OnGemsButtonClicked)
        .Handler("OnCoinButtonClicked", &DialogUpgrade::OnCoinButtonClicked);
}

}  // namespace game
