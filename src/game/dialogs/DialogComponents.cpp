#include "game/dialogs/DialogComponents.h"

#include <string>

#include "game/dialogs/CoinShop.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogCoins.h"
#include "game/dialogs/DialogGems.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogWaiting.h"
#include "game/dialogs/GemShop.h"
#include "game/hud/GemBar.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"

namespace game {
namespace {

// Every dialog's template names the canvas group it fades.
template <class T>
auto RegisterDialog(const std::string& name) {
    return platform::ComponentRegistry::Instance().Register<T>(name).Field("canvasGroup", &DialogBase::SetCanvasGroup);
}

template <class T>
void RegisterPackage(const std::string& name, const std::string& itemField,
                     platform::EnumNames<decltype(T::item)> items) {
    platform::ComponentRegistry::Instance()
        .Register<T>(name)
        .Enum(itemField, &T::item, std::move(items))
        .Field("amountText", &T::amountText)
        .Field("priceText", &T::priceText);
    platform::UIHandlers::Instance()
        .Register<T>(name)
        .Handler("OnBuyButtonClicked", &T::OnBuyButtonClicked)
        .Handler("OnAdsButtonClicked", &T::OnAdsButtonClicked);
}

void RegisterShops() {
    RegisterDialog<DialogCoins>("DialogCoins").Field("gemBar", &DialogCoins::gemBar).Field("Coins", &DialogCoins::Coins);
    RegisterDialog<DialogGems>("DialogGems")
        .Field("gemBar", &DialogGems::gemBar)
        .Field("Gems", &DialogGems::Gems)
        .Field("restoreButton", &DialogGems::restoreButton);
    RegisterPackage<CoinShop>("CoinShop", "storeItem",
                              {{"FreeCoinsAds", StoreItem::FreeCoinsAds},
                               {"CoinsPack1", StoreItem::CoinsPack1},
                               {"CoinsPack2", StoreItem::CoinsPack2},
                               {"CoinsPack3", StoreItem::CoinsPack3},
                               {"CoinsPack4", StoreItem::CoinsPack4},
                               {"CoinsPack5", StoreItem::CoinsPack5}});
    RegisterPackage<GemShop>("GemShop", "iapItem",
                             {{"NoAds", IapItem::NoAds},
                              {"FreeGemAds", IapItem::FreeGemAds},
                              {"Gem1", IapItem::Gem1},
                              {"Gem2", IapItem::Gem2},
                              {"Gem3", IapItem::Gem3},
                              {"Gem4", IapItem::Gem4},
                              {"Gem5", IapItem::Gem5}});

    auto& handlers = platform::UIHandlers::Instance();
    handlers.Register<DialogCoins>("DialogCoins")
        .Handler("OnGemsButtonClicked", &DialogCoins::OnGemsButtonClicked)
        .Handler("OnBackButtonClicked", &DialogCoins::OnBackButtonClicked);
    handlers.Register<DialogGems>("DialogGems")
        .Handler("OnCoinButtonClicked", &DialogGems::OnCoinButtonClicked)
        .Handler("OnBackButtonClicked", &DialogGems::OnBackButtonClicked)
        .Handler("OnRestoreClicked", &DialogGems::OnRestoreClicked);
}

}  // namespace

void RegisterDialogComponents() {
    RegisterShops();
    RegisterDialog<DialogNotEnough>("DialogNotEnough").Field("Description", &DialogNotEnough::Description);
    RegisterDialog<DialogWaiting>("DialogWaiting").Field("waitingRun", &DialogWaiting::waitingRun);

    auto& handlers = platform::UIHandlers::Instance();
    handlers.Register<DialogNotEnough>("DialogNotEnough")
        .Handler("OnOkButtonClicked", &DialogNotEnough::OnOkButtonClicked)
        .Handler("OnClickOutSide", &DialogNotEnough::OnClickOutSide);
}

}  // namespace game
