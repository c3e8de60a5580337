#include "game/monetisation/OfflineAdService.h"

#include <utility>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace game {

namespace {

// Runs `work` in the frame after this one, wherever in the frame it is asked: the queue step
// of this frame (or the next, when asked after it) hands it to a timer of the following frame.
void NextFrame(std::function<void()> work) {
    auto& dispatcher = platform::Engine::Current().dispatcher();
    const long long asked = platform::Time::frameCount();
    dispatcher.Post([asked, work = std::move(work)]() mutable {
        if (platform::Time::frameCount() != asked) {
            work();
            return;
        }
        platform::Engine::Current().dispatcher().RunAfter(0, std::move(work));
    });
}

}  // namespace

OfflineAdService::OfflineAdService(VideoOutcome outcome) : outcome_(outcome) {}

std::optional<OfflineAdService::VideoOutcome> OfflineAdService::ParseOutcome(const std::string& text) {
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
    NextFrame([onResult = std::move(onResult), result] { onResult(result); });
}

}  // namespace game
