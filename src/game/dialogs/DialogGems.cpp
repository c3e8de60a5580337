/*
 * Fills the gem shop from the store and purchase services, then routes each tap on an offer
 * through one asynchronous path. A buy or restore takes the lock, shows the waiting dialog, asks
 * the service and comes back with a plain yes or no. That answer changes the balance or the no-ads
 * setting, or opens a notice, and then frees the lock. Start must have run before buying,
 * restoring or rewarding, because it resolves the services those steps use.
 */
#include "game/dialogs/DialogGems.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ConversionManager.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogWaiting.h"
#include "game/dialogs/GemShop.h"
#include "game/hud/GemBar.h"
#include "game/monetisation/IapManager.h"
#include "game/monetisation/ShowAdsManager.h"
#include "services/Audio.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "services/TaskExtensions.h"
#include "services/ScreenSound.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"

namespace game {

namespace {

// The enum value itself is the package index given to StoreManager, so reordering IapItem changes
// which package each offer reads.
std::int32_t IndexOf(IapItem item) { return static_cast<std::int32_t>(item); }

// A service that breaks instead of answering has not sold anything.
platform::Task<bool> AnswerOrFalse(platform::Task<bool> answer) {
    // An exception becomes the same false as a refusal, so the continuation in AwaitAnswer still
    // runs: the waiting dialog goes and the lock is freed.
    try {
        co_return co_await answer;
    } catch (const std::exception& e) {
        platform::Log::Error().error("the purchase service gave no answer: {}", e.what());
    } catch (...) {
        platform::Log::Error().error("the purchase service gave no answer");
    }
    co_return false;
}

}  // namespace

DialogGems& DialogGems::SetOnChangeToCoins(Action callback) {
    onChangeToCoinsCallback_ = std::move(callback);
    return *this;
}

void DialogGems::Start() {
    if (!gemBar) throw std::logic_error(fmt::format("dialog \"{}\": no coins and gems counter (gemBar)", gameObject().name()));
    if (restoreButton) restoreButton->SetActive(false);
    storeManager_ = &ServiceLocator::Resolve<StoreManager>();
    iapManager_ = &ServiceLocator::Resolve<IapManager>();
    // The callbacks below can be called after the dialog has gone, so each tests this reference
    // before using it.
    const platform::Ref<DialogGems> self(this);
    gemBar->FollowStore(StoreDialog::DialogGems, nullptr, [self] {
        if (self) self->OnCoinButtonClicked();
    });
    // Set only once both services are resolved; the handlers that use their pointers test it
    // first.
    started_ = true;
    for (const platform::Ref<GemShop>& gem : Gems) {
        if (!gem) continue;
        // The no-ads offer has no amount to show, and the free gems have no price; every other
        // package gets both.
        if (gem->item != IapItem::NoAds) gem->UpdateAmount(storeManager_->GetGemsPackage(IndexOf(gem->item)).Amount);
        if (gem->item != IapItem::FreeGemAds) gem->UpdatePrice(iapManager_->GetItemPrice(gem->item));
        gem->SetOnBuyClicked([self](IapItem item) {
            if (self) self->OnBuyClicked(item);
        });
        gem->SetOnAdsClicked([self](IapItem item) {
            if (self) self->OnAdsClicked(item);
        });
    }
    if (storeManager_->NoAds()) HideNoAds();
}

void DialogGems::OnDestroy() {
    // The counter was given a callback into this dialog in Start, so it is released before the
    // base class tears down.
    if (gemBar) gemBar->StopFollowing();
    DialogBase::OnDestroy();
}

GemShop* DialogGems::Package(IapItem item) const {
    // Empty elements are skipped and the first match wins; null means the template has no such
    // offer, which both callers allow for.
    for (const platform::Ref<GemShop>& gem : Gems) {
        if (gem && gem->item == item) return gem.Get();
    }
    return nullptr;
}

void DialogGems::HideNoAds() {
    if (GemShop* noAds = Package(IapItem::NoAds)) noAds->gameObject().SetActive(false);
}

void DialogGems::FlyGemsFrom(IapItem item) {
    GemShop* from = Package(item);
    // Only the animation depends on these three; callers have already stored the new balance, so a
    // missing one costs no gems.
    if (from && gemBar && Canvas()) gemBar->DoFlyObject(GemBar::FlyObject::FlyGems, from->transform(), Canvas()->transform());
}

void DialogGems::ShowNotice(std::string description) {
    if (Canvas()) DialogNotEnough::Notify(*Canvas(), std::move(description));
}

void DialogGems::AwaitAnswer(std::function<platform::Task<bool>()> request, std::function<void(bool)> answered) {
    DialogWaiting& waiting = DialogWaiting::Create();
    const platform::Ref<DialogWaiting> shown(&waiting);
    // The request starts only once the waiting dialog is fully shown, so even an immediate answer
    // finds it ready to be hidden. It is hidden before `answered` runs, so that a failure notice
    // does not open beneath it, and with false, so that the game stays paused under the shop.
    waiting.OnDidShow([shown, request = std::move(request), answered = std::move(answered)] {
        TaskExtensions::Forget(TaskExtensions::Then(AnswerOrFalse(request()), [shown, answered](bool success) {
            if (shown) shown->Hide(false);
            answered(success);
        }));
    });
    waiting.Show(*Canvas(), true);
}

void DialogGems::OnBuyClicked(IapItem iapItem) {
    // A canvas is required because AwaitAnswer dereferences it without a test.
    if (isClicked_ || !started_ || !Canvas()) return;
    // The free gems are given for a video, never bought.
    if (iapItem == IapItem::FreeGemAds) return;
    isClicked_ = true;
    const platform::Ref<DialogGems> self(this);
    // Copied to a local so that the request captures the service and not the dialog.
    IapManager* iap = iapManager_;
    AwaitAnswer([iap, iapItem] { return iap->Purchase(iapItem); },
                [self, iapItem](bool success) {
                    if (self) self->OnPurchased(iapItem, success);
                });
}

void DialogGems::OnPurchased(IapItem item, bool success) {
    // Read before the branches because a failure reports the package name too.
    const ElementShop& package = storeManager_->GetGemsPackage(IndexOf(item));
    if (!success) {
        AnalyticsController::GetInstance().TrackEventIAP(kCategory, "iap_buy_error", "sink_money", "", package.Package, 0);
        ShowNotice(kPurchaseFail);
    } else if (item == IapItem::NoAds) {
        storeManager_->SetNoAds(true);
        HideNoAds();
        // A banner already up goes away now; none is fetched or shown again.
        if (ShowAdsManager* ads = ShowAdsManager::Instance()) ads->HideBanner();
    } else {
        // The package is added to the current balance: with 50 gems held, a package of 100 stores
        // 150. The gems fly only after that.
        storeManager_->SetGems(storeManager_->Gems() + package.Amount);
        FlyGemsFrom(item);
        ConversionManager::TrackPurchase();
        AnalyticsController::GetInstance().TrackEventMoneyBuyGems(kCategory, package.Package, package.Amount);
    }
    // Success, no-ads and failure all end here, so another purchase can be tried after a failed
    // one.
    isClicked_ = false;
}

void DialogGems::OnRestoreClicked() {
    if (isClicked_ || !started_ || !Canvas()) return;
    isClicked_ = true;
    AnalyticsController::GetInstance().TrackEventClick(kCategory, "Restore Purchase Button");
    const platform::Ref<DialogGems> self(this);
    IapManager* iap = iapManager_;
    AwaitAnswer([iap] { return iap->RestoreTransactions(); },
                [self](bool success) {
                    if (!self) return;
                    if (success) {
                        // A restore brings back the no-ads purchase only; gem packages are not
                        // granted again.
                        self->storeManager_->SetNoAds(true);
                        self->HideNoAds();
                    } else {
                        self->ShowNotice(kRestoreFail);
                    }
                    self->isClicked_ = false;
                });
}

void DialogGems::GetReward() {
    // Before Start there is no store to credit. The click lock is not consulted, so a reward is
    // still paid while a purchase is waiting.
    if (!started_) return;
    const ElementShop& package = storeManager_->GetGemsPackage(IndexOf(IapItem::FreeGemAds));
    storeManager_->SetGems(storeManager_->Gems() + package.Amount);
    FlyGemsFrom(IapItem::FreeGemAds);
    AnalyticsController::GetInstance().TrackEventGemsRewarded(kCategory, package.Package, package.Amount);
}

void DialogGems::ShowNoVideoDialog(std::string description) { ShowNotice(std::move(description)); }

void DialogGems::Leave(const char* buttonName, bool changeToCoins) {
    if (isClicked_) return;
    // Kept until the dialog is gone, so no purchase can begin during the fade-out; likewise a
    // pending purchase blocks leaving.
    isClicked_ = true;
    AnalyticsController::GetInstance().TrackEventClick(kCategory, buttonName);
    PlayScreenSound(Audio::Tap);
    if (changeToCoins && onChangeToCoinsCallback_) onChangeToCoinsCallback_();
    Hide(true);
}

void DialogGems::OnCoinButtonClicked() { Leave("Coins Button", true); }

void DialogGems::OnBackButtonClicked() { Leave("Back Button", false); }

}  // namespace game
