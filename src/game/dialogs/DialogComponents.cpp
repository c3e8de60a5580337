#include "game/dialogs/DialogComponents.h"

#include <string>

#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogBooster.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogWaiting.h"
#include "game/dialogs/ShopBoosterButton.h"
#include "game/hud/GemBar.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistration.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"

namespace game {
namespace {

// Every dialog's template names the canvas group it fades.
template <class T>
auto RegisterDialog(const std::string& name) {
    return platform::ComponentRegistry::Instance().Register<T>(name).Field("canvasGroup", &DialogBase::SetCanvasGroup);
}

platform::EnumNames<engine::BoosterType> BoosterTypeNames() {
    platform::EnumNames<engine::BoosterType> names;
    for (const engine::BoosterType type : engine::kBoosterTypes) names.emplace_back(engine::ToString(type), type);
    return names;
}

void RegisterShops() {
    RegisterDialog<DialogBooster>("DialogBooster")
        .Field("gemBar", &DialogBooster::gemBar)
        .Field("levelText", &DialogBooster::levelText)
        .Field("playCostText", &DialogBooster::playCostText)
        .Field("Light", &DialogBooster::Light)
        .Field("boosters", &DialogBooster::boosters)
        .Field("boosterTitle", &DialogBooster::boosterTitle)
        .Field("boosterIcon", &DialogBooster::boosterIcon)
        .Field("boosterDescription", &DialogBooster::boosterDescription)
        .Field("boosterPrice", &DialogBooster::boosterPrice)
        .Field("buttonPlay", &DialogBooster::buttonPlay)
        .Field("buttonUpgrade", &DialogBooster::buttonUpgrade);
    platform::ComponentRegistry::Instance()
        .Register<ShopBoosterButton>("ShopBoosterButton")
        .Enum("boosterType", &ShopBoosterButton::boosterType, BoosterTypeNames())
        .Field("ball", &ShopBoosterButton::ball)
        .Field("icon", &ShopBoosterButton::icon)
        .Field("ValueText", &ShopBoosterButton::ValueText)
        .Field("CostText", &ShopBoosterButton::CostText);

    auto& handlers = platform::UIHandlers::Instance();
    handlers.Register<DialogBooster>("DialogBooster")
        .Handler("OnPlayButtonClicked", &DialogBooster::OnPlayButtonClicked)
        .Handler("OnUpgradeButtonClicked", &DialogBooster::OnUpgradeButtonClicked)
        .Handler("OnBackButtonClicked", &DialogBooster::OnBackButtonClicked)
        .Handler("OnBuyBoosterClicked", &DialogBooster::OnBuyBoosterClicked)
        .Handler("OnGemsButtonClicked", &DialogBooster::OnGemsButtonClicked)
        .Handler("OnCoinButtonClicked", &DialogBooster::OnCoinButtonClicked);
    handlers.Register<ShopBoosterButton>("ShopBoosterButton").Handler("OnButtonClicked", &ShopBoosterButton::OnButtonClicked);
}

}  // namespace

void RegisterDialogComponents() {
    RegisterDialog<DialogNotEnough>("DialogNotEnough").Field("Description", &DialogNotEnough::Description);
    RegisterDialog<DialogWaiting>("DialogWaiting").Field("waitingRun", &DialogWaiting::waitingRun);

    auto& handlers = platform::UIHandlers::Instance();
    handlers.Register<DialogNotEnough>("DialogNotEnough")
        .Handler("OnOkButtonClicked", &DialogNotEnough::OnOkButtonClicked)
        .Handler("OnClickOutSide", &DialogNotEnough::OnClickOutSide);
    RegisterShops();
}

}  // namespace game
