/*
 * Keeps one ad manager alive across scenes and passes its requests to the current ad service.
 * Awake settles which instance stays, then Start loads an interstitial and a banner so that later
 * show calls have something to present.
 */
#include "game/monetisation/ShowAdsManager.h"

#include <vector>

#include "game/monetisation/AdNetwork.h"
#include "game/monetisation/IAdService.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace game {

platform::Ref<ShowAdsManager> ShowAdsManager::instance_{};

void ShowAdsManager::Awake() {
    if (!instance_) {
        instance_ = platform::Ref<ShowAdsManager>(this);
    } else if (instance_.Get() != this) {
        // A later copy, such as one from a reloaded scene, removes its whole game object.
        platform::Engine::Current().Destroy(&gameObject());
        return;
    }
    platform::Engine::Current().DontDestroyOnLoad(&gameObject());
}

void ShowAdsManager::Start() {
    if (instance_.Get() != this) return;
    LoadInterstitial();
    LoadBanner();
}

void ShowAdsManager::OnDestroy() {
    // A destroyed duplicate must not clear the surviving instance.
    if (instance_.Get() == this) instance_ = nullptr;
}

// Asked on every request, so a NoAds purchase takes effect without a restart.
bool ShowAdsManager::AdsAllowed() const { return shouldShowAds && !ServiceLocator::Resolve<StoreManager>().NoAds(); }

void ShowAdsManager::LoadInterstitial() {
    if (!AdsAllowed()) return;
    AdNetwork::Service().LoadInterstitial(idInterstitial, {kSimulator, testDeviceId});
}

void ShowAdsManager::ShowInterstitial() {
    if (!AdsAllowed()) return;
    AdNetwork::Service().ShowInterstitial();
    // Loading replaces the held interstitial, so the next one is fetched only after showing.
    LoadInterstitial();
}

void ShowAdsManager::LoadBanner() {
    if (!AdsAllowed()) return;
    AdNetwork::Service().LoadBanner(idBanner, {kSimulator, testDeviceId});
}

void ShowAdsManager::ShowBanner() {
    if (!AdsAllowed()) return;
    AdNetwork::Service().ShowBanner();
}

void ShowAdsManager::HideBanner() {
    // Leaves NoAds out, so a banner already on screen can still be hidden after that purchase.
    if (!shouldShowAds) return;
    AdNetwork::Service().HideBanner();
}

}  // namespace game
