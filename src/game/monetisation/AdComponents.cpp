/*
 * Lets templates carry the two ad components by tying field names to members. Values such as unit
 * ids and the test switch thus come from the template, and a renamed member must keep its string
 * here.
 */
#include "game/monetisation/AdComponents.h"

#include "game/monetisation/ShowAdsManager.h"
#include "game/monetisation/ShowVideoAd.h"
#include "platform/resources/ComponentRegistry.h"

namespace game {

void RegisterAdComponents() {
    auto& registry = platform::ComponentRegistry::Instance();
    registry.Register<ShowAdsManager>("ShowAdsManager")
        .Field("shouldShowAds", &ShowAdsManager::shouldShowAds)
        .Field("idBanner", &ShowAdsManager::idBanner)
        .Field("idInterstitial", &ShowAdsManager::idInterstitial)
        .Field("testDeviceId", &ShowAdsManager::testDeviceId);
    registry.Register<ShowVideoAd>("ShowVideoAd")
        .Field("gameId", &ShowVideoAd::gameId)
        .Field("enableTestMode", &ShowVideoAd::enableTestMode);
}

}  // namespace game
