#pragma once

#include <functional>
#include <string>

#include "game/monetisation/IAdService.h"
#include "platform/core/Component.h"

namespace game {

// Full-screen video ads. When it starts it initialises the video service, then looks every
// half second whether a video is ready, until one is. ShowAd is the video the game puts in the
// player's way, which a "no ads" purchase turns off; ShowRewardedAd is one the player asked for
// and always goes to the service, whose answer (Failed when there is no video) reaches the caller.
class ShowVideoAd final : public platform::Component {
public:
    static constexpr float kCheckSeconds = 0.5f;

    std::string gameId = "wonderwar-video";
    bool enableTestMode = false;

    void ShowAd();
    void ShowRewardedAd(std::function<void(ShowResult)> onResult);

    // Whether the last check found the service initialised with a video ready.
    bool isReady() const { return ready_; }

    void Start() override;
    void Update() override;

private:
    void Check();

    bool ready_ = false;
    float sinceCheck_ = 0.0f;
};

}  // namespace game
