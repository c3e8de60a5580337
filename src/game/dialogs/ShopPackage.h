#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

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
    void UpdateAmount(std::int32_t value) { Show(amountText, std::to_string(value)); }

    // Editor values.
    Item item{};
    platform::Ref<platform::Text> amountText{};
    platform::Ref<platform::Text> priceText{};

protected:
    ShopPackage() = default;

    static void Show(const platform::Ref<platform::Text>& text, std::string value) {
        if (text) text->SetText(std::move(value));
    }

private:
    Callback buyClickedCallback_{};
    Callback adsClickedCallback_{};
};

}  // namespace game
