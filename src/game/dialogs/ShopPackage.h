#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "game/dialogs/TemplateParts.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// What the coin and the gem shop's package buttons share: the package they stand for, its
// amount shown in decimal, and its buy and video buttons, each handing the item to the shop.
template <class Item>
class ShopPackage : public platform::Component {
public:
    using Callback = std::function<void(Item)>;

    void SetOnBuyClicked(Callback callback) { buyClickedCallback_ = std::move(callback); }
    void SetOnAdsClicked(Callback callback) { adsClickedCallback_ = std::move(callback); }
    // Bound to the package's two buttons.
    void OnBuyButtonClicked() {
        if (buyClickedCallback_) buyClickedCallback_(item);
    }
    void OnAdsButtonClicked() {
        if (adsClickedCallback_) adsClickedCallback_(item);
    }
    void UpdateAmount(std::int32_t value) { WriteText(amountText, std::to_string(value)); }

    // Editor values.
    Item item{};
    platform::Ref<platform::Text> amountText{};
    platform::Ref<platform::Text> priceText{};

protected:
    ShopPackage() = default;

private:
    Callback buyClickedCallback_{};
    Callback adsClickedCallback_{};
};

}  // namespace game
