/*
 * Sells coin packages for gems and hands out the free package's reward. Start fills the package
 * widgets from the store, and their taps reach OnBuyClicked, which either exchanges gems for coins
 * at once or leads through a shortage notice to the gem shop. Two flags guard the taps: isClicked_
 * holds back further purchases while one is being dealt with, and isClick_ lets Leave do its work
 * a single time.
 */
#include "game/dialogs/DialogCoins.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ConversionManager.h"
#include "game/dialogs/CoinShop.h"
#include "game/dialogs/DialogNotEnough.h"
#include "services/Audio.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "services/ScreenSound.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"

namespace game {

namespace {

// The enumerator's numeric value is the package index given to the store, so reordering StoreItem
// changes which package is shown and sold.
std::int32_t IndexOf(StoreItem item) { return static_cast<std::int32_t>(item); }

}  // namespace

DialogCoins& DialogCoins::SetOnChangeToGems(Action callback) {
    onChangeToGemsCallback_ = std::move(callback);
    return *this;
}

DialogCoins& DialogCoins::SetOnNotEnoughGems(NotEnoughCallback callback) {
    onNotEnoughGemsCallback_ = std::move(callback);
    return *this;
}

void DialogCoins::Start() {
    if (!gemBar) throw std::logic_error(fmt::format("dialog \"{}\": no coins and gems counter (gemBar)", gameObject().name()));
    storeManager_ = &ServiceLocator::Resolve<StoreManager>();
    const platform::Ref<DialogCoins> self(this);
    gemBar->FollowStore(
        StoreDialog::DialogCoins,
        [self] {
            if (self) self->OnGemsButtonClicked();
        },
        nullptr);
    started_ = true;
    for (const platform::Ref<CoinShop>& coin : Coins) {
        if (!coin) continue;
        const ElementShop& package = storeManager_->GetCoinsPackage(IndexOf(coin->item));
        coin->UpdateAmount(package.Amount);
        // A free package keeps the template's text, which says it is not for sale.
        if (package.Price >= 1.0f) coin->UpdatePrice(static_cast<std::int32_t>(package.Price));
        coin->SetOnBuyClicked([self](StoreItem item) {
            if (self) self->OnBuyClicked(item);
        });
        coin->SetOnAdsClicked([self](StoreItem item) {
            if (self) self->OnAdsClicked(item);
        });
    }
}

void DialogCoins::OnDestroy() {
    if (gemBar) gemBar->StopFollowing();
    DialogBase::OnDestroy();
}

// Searches by item and not by position, so Coins may be in any order and have empty entries. Null
// means that no widget carries the item.
CoinShop* DialogCoins::Package(StoreItem storeItem) const {
    for (const platform::Ref<CoinShop>& coin : Coins) {
        if (coin && coin->item == storeItem) return coin.Get();
    }
    return nullptr;
}

// This is only the animation: the callers have already added the coins, so a missing widget,
// counter or canvas does not affect the balance.
void DialogCoins::FlyCoinsFrom(StoreItem storeItem) {
    CoinShop* from = Package(storeItem);
    if (from && gemBar && Canvas()) gemBar->DoFlyObject(GemBar::FlyObject::flyCoins, from->transform(), Canvas()->transform());
}

void DialogCoins::OnBuyClicked(StoreItem storeItem) {
    if (isClicked_ || !started_ || !Canvas()) return;
    const ElementShop& package = storeManager_->GetCoinsPackage(IndexOf(storeItem));
    // The fraction is dropped: 0.99 becomes 0 and is refused, 1.0 becomes 1 and is sold. Start
    // uses the same limit for showing a price.
    const auto price = static_cast<std::int32_t>(package.Price);
    // The free package is given for a video, never for nothing.
    if (price < 1) return;
    isClicked_ = true;
    AnalyticsController& analytics = AnalyticsController::GetInstance();
    if (price > storeManager_->Gems()) {
        const platform::Ref<DialogCoins> self(this);
        // A shortage starts no timer, so isClicked_ stays set until this action clears it.
        Action toGems = [self] {
            if (!self) return;
            self->isClicked_ = false;
            self->OnGemsButtonClicked();
        };
        analytics.TrackEventNotEnoughGems(kCategory, package.Package);
        if (onNotEnoughGemsCallback_) {
            onNotEnoughGemsCallback_(std::move(toGems));
            return;
        }
        DialogNotEnough::Notify(*Canvas(), DialogNotEnough::kNotEnoughGems, std::move(toGems));
        return;
    }
    analytics.TrackEventGemsBuyCoins(kCategory, package.Package, price, package.Amount);
    // With 100 gems and 40 coins, a package of 500 coins for 30 gems leaves 70 gems and 540 coins.
    storeManager_->SetGems(storeManager_->Gems() - price);
    storeManager_->SetCoins(storeManager_->Coins() + package.Amount);
    FlyCoinsFrom(storeItem);
    // The hold runs in real time, so it also ends while the game is paused. The Ref goes with the
    // call because the lambda holds a plain this.
    purchaseHold_ = platform::Engine::Current()
                        .tweens()
                        .DelayedCall(kPurchaseSeconds, [this] { isClicked_ = false; }, platform::Ref<platform::Object>(this))
                        .SetUpdate(true);
}

// storeManager_ is null before Start, hence the check. isClicked_ is not consulted, so a reward
// can arrive during a purchase's hold.
void DialogCoins::GetReward() {
    if (!started_) return;
    const ElementShop& package = storeManager_->GetCoinsPackage(IndexOf(StoreItem::FreeCoinsAds));
    storeManager_->SetCoins(storeManager_->Coins() + package.Amount);
    FlyCoinsFrom(StoreItem::FreeCoinsAds);
    AnalyticsController::GetInstance().TrackEventCointRewarded(kCategory, package.Package, package.Amount);
}

void DialogCoins::ShowNoVideoDialog(std::string description) {
    if (Canvas()) DialogNotEnough::Notify(*Canvas(), std::move(description));
}

// isClick_ is not cleared again, so a second tap while the dialog is hiding neither opens the gem
// shop nor is tracked twice. The opener's callback runs before Hide.
void DialogCoins::Leave(const char* buttonName, bool changeToGems) {
    if (isClick_) return;
    isClick_ = true;
    if (changeToGems) ConversionManager::TrackVisitedIapShopDialog();
    AnalyticsController::GetInstance().TrackEventClick(kCategory, buttonName);
    PlayScreenSound(Audio::Tap);
    if (changeToGems && onChangeToGemsCallback_) onChangeToGemsCallback_();
    Hide(true);
}

void DialogCoins::OnGemsButtonClicked() { Leave("Gems Button", true); }

void DialogCoins::OnBackButtonClicked() { Leave("Back Button", false); }

}  // namespace game
