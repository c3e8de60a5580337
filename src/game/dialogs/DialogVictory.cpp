/*
 * Shows what a won battle paid and handles the two ways on: Next, or a video for extra coins. Both
 * buttons share lockButton_, which the first tap takes. OnVideoEnded then either grants the coins
 * and leaves through OnNextLevelClicked, or shows a notice and releases the lock for another try.
 */
#include "game/dialogs/DialogVictory.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/track/Category.h"
#include "game/monetisation/AdNetwork.h"
#include "game/monetisation/ShowAdsManager.h"
#include "game/monetisation/ShowVideoAd.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "services/ScreenSound.h"

namespace game {

DialogVictory& DialogVictory::SetOnNextLevelCallback(Action action) {
    nextLevelCallback_ = std::move(action);
    return *this;
}

// Needs both texts and throws before writing either if one is missing.
DialogVictory& DialogVictory::UpdateInfo(std::int32_t coins) {
    if (!CoinsText || !AdsText) {
        throw std::logic_error(fmt::format("dialog \"{}\": no CoinsText and AdsText to write", gameObject().name()));
    }
    CoinsText->SetText(fmt::format("{0}", coins));
    // Widened before doubling: 1,500,000,000 coins give 3,000,000,000, which a 32-bit integer
    // cannot hold.
    AdsText->SetText(fmt::format("{0}", static_cast<std::int64_t>(coins) * 2));
    return *this;
}

void DialogVictory::ShowWithBanner(platform::Canvas& canvas) {
    if (videoAds) videoAds->ShowAd();
    if (ShowAdsManager* ads = ShowAdsManager::Instance()) ads->ShowInterstitial();
    Show(canvas, true);
}

void DialogVictory::Start() {
    SizePanel(dialog);
    if (noVideoText) noVideoText->gameObject().SetActive(false);
}

void DialogVictory::OnNextLevelClicked() {
    if (lockButton_) return;
    lockButton_ = true;
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::DIALOG_LEVEL_FAIL, "Next Button");
    // Registered before Hide so that the action is in place when the fade-out ends. The lock stays
    // taken from here on, so a second tap cannot register it again.
    OnDidHide(nextLevelCallback_);
    Hide(true);
}

void DialogVictory::OnAdsButtonClicked() {
    if (lockButton_) return;
    lockButton_ = true;
    const std::int32_t coins = ServiceLocator::Resolve<LevelStoreManager>().GetBonusCoins(true);
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::DIALOG_LEVEL_FAIL,
                                                       fmt::format("{0} coins x2 Button", coins));
    // Clears the notice left by an earlier failed try.
    if (noVideoText) noVideoText->gameObject().SetActive(false);
    // The video can end after the dialog is destroyed; the Ref lets the callback notice that and
    // do nothing.
    const platform::Ref<DialogVictory> self(this);
    auto ended = [self](ShowResult result) {
        if (self) self->OnVideoEnded(result);
    };
    // A rewarded video goes to the service even when the check has not found one ready: the
    // service answers Failed then, which brings the player the same notice.
    if (videoAds) {
        videoAds->ShowRewardedAd(std::move(ended));
    } else {
        AdNetwork::Service().ShowVideo(std::move(ended));
    }
}

void DialogVictory::OnVideoEnded(ShowResult result) {
    // A result that arrives during the fade-out is dropped, coins included.
    if (IsHiding()) return;
    switch (result) {
        case ShowResult::Finished: return GrantDoubleCoins();
        case ShowResult::Skipped: return SayNoBonus(kNotWatchedText);
        case ShowResult::Failed: return SayNoBonus(kNoVideoText);
    }
}

void DialogVictory::GrantDoubleCoins() {
    const std::int32_t coins = ServiceLocator::Resolve<LevelStoreManager>().GetBonusCoins(true);
    StoreManager& store = ServiceLocator::Resolve<StoreManager>();
    store.SetCoins(store.Coins() + coins);
    PlayScreenSound(Audio::CoinsFly);
    // OnNextLevelClicked returns at once while the lock is held, so it is released just before the
    // call, which takes it again.
    lockButton_ = false;
    OnNextLevelClicked();
    AnalyticsController::GetInstance().TrackEventCointRewarded(Track::Category::DIALOG_COINS,
                                                               fmt::format("{0} coins x2", coins), coins);
}

// Releases the lock even when there is no text to show, or both buttons would stay dead.
void DialogVictory::SayNoBonus(std::string_view why) {
    if (noVideoText) {
        noVideoText->SetText(std::string(why));
        noVideoText->gameObject().SetActive(true);
    }
    lockButton_ = false;
}

}  // namespace game
