#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"
#include "game/dialogs/StoreItem.h"
#include "game/hud/GemBar.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace game {

class CoinShop;
class StoreManager;

// The coin shop: five coin packages bought with gems, and the free package, which is given for
// a video elsewhere and is not for sale here. Short of gems, the player is told so and sent to
// the gem shop. A purchase shows at once on the counter, with the coins flying to it from the
// package; the next purchase waits until the counter has counted up, so that a double tap
// buys once.
class DialogCoins final : public Dialog<DialogCoins> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::Coins;
    static constexpr std::string_view kCategory = "dialog_shop_coins";
    // How long a purchase holds the buy buttons: the counter's swell, count and settle.
    static constexpr float kPurchaseSeconds = 2 * GemBar::kSwellSeconds + GemBar::kCountSeconds;

    // Called with what to do once the player has read of the shortage (go to the gem shop).
    using NotEnoughCallback = std::function<void(Action)>;

    platform::Ref<GemBar> gemBar{};
    std::vector<platform::Ref<CoinShop>> Coins{};

    // What the gems counter and a shortage lead to: the opener opens the gem shop.
    DialogCoins& SetOnChangeToGems(Action callback);
    // Without one, the shop shows its own notice of the shortage before going to the gems.
    DialogCoins& SetOnNotEnoughGems(NotEnoughCallback callback);

    void Start() override;
    void OnDestroy() override;

    void OnBuyClicked(StoreItem storeItem);
    // The free package's video is not offered from this dialog.
    void OnAdsClicked(StoreItem) {}
    void OnGemsButtonClicked();
    void OnBackButtonClicked();
    // The free package's reward, for whoever shows its video.
    void GetReward();
    void ShowNoVideoDialog(std::string description);

    bool IsClicked() const { return isClicked_; }
    bool IsClick() const { return isClick_; }

protected:
    void OnBackKey() override { OnBackButtonClicked(); }

private:
    CoinShop* Package(StoreItem storeItem) const;
    void FlyCoinsFrom(StoreItem storeItem);
    void Leave(const char* buttonName, bool changeToGems);

    StoreManager* storeManager_ = nullptr;
    Action onChangeToGemsCallback_{};
    NotEnoughCallback onNotEnoughGemsCallback_{};
    platform::Tween purchaseHold_{};
    bool isClicked_ = false;
    bool isClick_ = false;
    bool started_ = false;
};

}  // namespace game
