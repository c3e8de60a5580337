#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// How a video ad ended for the player.
enum class ShowResult { Finished, Skipped, Failed };

// The outside advertising services the game talks to: a banner and interstitials from one, full-
// screen videos from the other. Nothing here reports back on banners and interstitials; an ad
// that did not load simply does not appear.
class IAdService {
public:
    virtual ~IAdService() = default;

    // Fetches a new interstitial for `unitId`, replacing the one held; `testDevices` get test ads.
    virtual void LoadInterstitial(const std::string& unitId, const std::vector<std::string>& testDevices) = 0;
    virtual void ShowInterstitial() = 0;
    // A new banner of the standard size at the bottom of the screen, replacing the one held.
    virtual void LoadBanner(const std::string& unitId, const std::vector<std::string>& testDevices) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsVideoSupported() const = 0;
    virtual void InitializeVideo(const std::string& gameId, bool testMode) = 0;
    virtual bool IsVideoInitialized() const = 0;
    virtual bool IsVideoReady() const = 0;
    // Shows the default video; `onResult` (when given) hears how it ended, never inline.
    virtual void ShowVideo(std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace game
