#pragma once

namespace game {

// Registers the ad components (ShowAdsManager, ShowVideoAd) for templates. Safe to call more
// than once.
void RegisterAdComponents();

}  // namespace game
