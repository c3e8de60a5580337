/*
 * Polls the ad service for a ready video and passes requests to show one on to it. The answer is
 * kept in ready_, and once that is true the polling in Update stops.
 */
#include "game/monetisation/ShowVideoAd.h"

#include <utility>

#include "game/monetisation/AdNetwork.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "platform/core/Time.h"

namespace game {

void ShowVideoAd::Start() {
    IAdService& service = AdNetwork::Service();
    if (service.IsVideoSupported()) service.InitializeVideo(gameId, enableTestMode);
    Check();
}

void ShowVideoAd::Update() {
    if (ready_) return;
    sinceCheck_ += platform::Time::unscaledDeltaTime();
    // The small margin absorbs rounding in the summed frame times: ten frames of 0.05 s count as
    // 0.5 s even if their sum lands just short.
    if (sinceCheck_ + 1e-6f < kCheckSeconds) return;
    sinceCheck_ = 0.0f;
    Check();
}

void ShowVideoAd::Check() {
    const IAdService& service = AdNetwork::Service();
    ready_ = service.IsVideoInitialized() && service.IsVideoReady();
}

void ShowVideoAd::ShowAd() {
    if (ServiceLocator::Resolve<StoreManager>().NoAds()) return;
    AdNetwork::Service().ShowVideo({});
}

void ShowVideoAd::ShowRewardedAd(std::function<void(ShowResult)> onResult) {
    AdNetwork::Service().ShowVideo(std::move(onResult));
}

}  // namespace game
