#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/monetisation/IAdService.h"

namespace game {

// The desktop's ad service: there is no ad network, so banners and interstitials are only
// counted and the video is never ready, which sends every flow that offers a video its "no
// video" way. For testing the reward paths a video outcome can be set: the video is then ready
// and ends that way one frame after it is shown.
class OfflineAdService final : public IAdService {
public:
    enum class VideoOutcome { Unavailable, Grant, Decline };

    explicit OfflineAdService(VideoOutcome outcome = VideoOutcome::Unavailable);

    // "grant" or "decline"; empty for any other text.
    static std::optional<VideoOutcome> ParseOutcome(const std::string& text);

    void LoadInterstitial(const std::string& unitId, const std::vector<std::string>& testDevices) override;
    void ShowInterstitial() override;
    void LoadBanner(const std::string& unitId, const std::vector<std::string>& testDevices) override;
    void ShowBanner() override;
    void HideBanner() override;

    bool IsVideoSupported() const override { return true; }
    void InitializeVideo(const std::string& gameId, bool testMode) override;
    bool IsVideoInitialized() const override { return videoInitializations_ > 0; }
    bool IsVideoReady() const override { return outcome_ != VideoOutcome::Unavailable; }
    // Not ready: Failed; otherwise Finished for Grant, Failed for Decline; one frame later.
    void ShowVideo(std::function<void(ShowResult)> onResult) override;

    VideoOutcome outcome() const { return outcome_; }
    std::int32_t interstitialLoads() const { return interstitialLoads_; }
    std::int32_t interstitialShows() const { return interstitialShows_; }
    std::int32_t bannerLoads() const { return bannerLoads_; }
    std::int32_t bannerShows() const { return bannerShows_; }
    std::int32_t bannerHides() const { return bannerHides_; }
    std::int32_t videoInitializations() const { return videoInitializations_; }
    std::int32_t videoShows() const { return videoShows_; }
    const std::string& lastUnitId() const { return lastUnitId_; }
    const std::vector<std::string>& lastTestDevices() const { return lastTestDevices_; }

private:
    VideoOutcome outcome_;
    std::int32_t interstitialLoads_ = 0;
    std::int32_t interstitialShows_ = 0;
    std::int32_t bannerLoads_ = 0;
    std::int32_t bannerShows_ = 0;
    std::int32_t bannerHides_ = 0;
    std::int32_t videoInitializations_ = 0;
    std::int32_t videoShows_ = 0;
    std::string lastUnitId_;
    std::vector<std::string> lastTestDevices_;
};

}  // namespace game
