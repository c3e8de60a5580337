#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"
#include "game/monetisation/IapItem.h"
#include "platform/async/Task.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

namespace game {

class GemBar;
class GemShop;
class IapManager;
class StoreManager;

// The gem shop: the no-ads offer, the free gems (given for a video elsewhere, not sold here)
// and five gem packages, sold for money through the purchase service. A purchase waits behind
// the waiting dialog for the service's answer; bought gems fly to the counter, bought no-ads
// takes its offer away and the ads with it, and a failure says so. One lock covers a purchase
// in progress, a restore and leaving.
class DialogGems final : public Dialog<DialogGems> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::Gems;
    static constexpr std::string_view kCategory = "dialog_iap_shop_gems";
    static constexpr const char* kPurchaseFail = "Purchase Fail";
    static constexpr const char* kRestoreFail = "Restore Purchase Fail";

    platform::Ref<GemBar> gemBar{};
    // Element 0 is the no-ads offer.
    std::vector<platform::Ref<GemShop>> Gems{};
    platform::Ref<platform::GameObject> restoreButton{};

    // What the coins counter leads to: the opener opens the coin shop.
    DialogGems& SetOnChangeToCoins(Action callback);

    void Start() override;
    void OnDestroy() override;

    void OnBuyClicked(IapItem iapItem);
    // The free gems' video is not offered from this dialog.
    void OnAdsClicked(IapItem) {}
    void OnRestoreClicked();
    void OnCoinButtonClicked();
    void OnBackButtonClicked();
    // The free gems' reward, for whoever shows its video.
    void GetReward();
    void ShowNoVideoDialog(std::string description);

    bool IsClicked() const { return isClicked_; }

protected:
    void OnBackKey() override { OnBackButtonClicked(); }

private:
    GemShop* Package(IapItem item) const;
    void HideNoAds();
    void FlyGemsFrom(IapItem item);
    void ShowNotice(std::string description);
    // The waiting dialog over this one until `request`'s answer, which `answered` then takes.
    void AwaitAnswer(std::function<platform::Task<bool>()> request, std::function<void(bool)> answered);
    void OnPurchased(IapItem item, bool success);
    void Leave(const char* buttonName, bool changeToCoins);

    StoreManager* storeManager_ = nullptr;
    IapManager* iapManager_ = nullptr;
    Action onChangeToCoinsCallback_{};
    bool isClicked_ = false;
    bool started_ = false;
};

}  // namespace game
