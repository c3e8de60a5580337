#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

// Drives the banner and the interstitials. One copy lives from its first scene to the end of the
// run (a copy in a later scene removes itself) and is reached through Instance(). Nothing runs
// while `shouldShowAds` is off, and nothing is fetched or shown once the player has bought "no
// ads"; hiding the banner still works then, so a banner up at the moment of purchase goes away.
// Needs the store manager registered (start-up has finished) before it starts.
class ShowAdsManager final : public platform::Component {
public:
    bool shouldShowAds = true;
    std::string idBanner = "wonderwar-banner-bottom";
    std::string idInterstitial = "wonderwar-interstitial";
    std::string testDeviceId = "wonderwar-test-device";

    static constexpr const char* kSimulator = "SIMULATOR";

    // Null while there is none.
    static ShowAdsManager* Instance() { return instance_.Get(); }

    void LoadInterstitial();
    // Shows the held interstitial and fetches the next one at once.
    void ShowInterstitial();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Whether banners and interstitials may be fetched and shown now.
    bool AdsAllowed() const;

    static platform::Ref<ShowAdsManager> instance_;
};

}  // namespace game
