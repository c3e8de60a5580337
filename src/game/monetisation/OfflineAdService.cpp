/*
 * Stands in for an ad network by counting each request and remembering the arguments of the last
 * load. Only ShowVideo answers, and its result follows from the outcome given at construction.
 */
#include "game/monetisation/OfflineAdService.h"

#include <utility>

#include "game/monetisation/NextFrame.h"

namespace game {

OfflineAdService::OfflineAdService(VideoOutcome outcome) : outcome_(outcome) {}

std::optional<OfflineAdService::VideoOutcome> OfflineAdService::ParseOutcome(const std::string& text) {
    // The match is exact and case-sensitive. Unavailable has no text of its own; it is the
    // constructor's default.
    if (text == "grant") return VideoOutcome::Grant;
    if (text == "decline") return VideoOutcome::Decline;
    return std::nullopt;
}

void OfflineAdService::LoadInterstitial(const std::string& unitId, const std::vector<std::string>& testDevices) {
    ++interstitialLoads_;
    lastUnitId_ = unitId;
    lastTestDevices_ = testDevices;
}

void OfflineAdService::ShowInterstitial() { ++interstitialShows_; }

void OfflineAdService::LoadBanner(const std::string& unitId, const std::vector<std::string>& testDevices) {
    ++bannerLoads_;
    // Shared with LoadInterstitial: after both have run, only the later call's unit and devices
    // remain.
    lastUnitId_ = unitId;
    lastTestDevices_ = testDevices;
}

void OfflineAdService::ShowBanner() { ++bannerShows_; }

void OfflineAdService::HideBanner() { ++bannerHides_; }

void OfflineAdService::InitializeVideo(const std::string&, bool) { ++videoInitializations_; }

void OfflineAdService::ShowVideo(std::function<void(ShowResult)> onResult) {
    ++videoShows_;
    if (!onResult) return;
    const ShowResult result = outcome_ == VideoOutcome::Grant ? ShowResult::Finished : ShowResult::Failed;
    // The result is captured by value and the service is not, so the answer still arrives if the
    // service is replaced meanwhile.
    RunNextFrame([onResult = std::move(onResult), result] { onResult(result); });
}

}  // namespace game
