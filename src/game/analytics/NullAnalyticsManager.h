#pragma once

#include "game/analytics/AnalyticsManager.h"

namespace game {

// Accepts every event and sends nothing anywhere.
class NullAnalyticsManager final : public AnalyticsManager {
public:
    // Finishes at once with true.
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    void TrackEvent(std::string_view, const AnalyticParameters&) override {}
    void TrackConversion(std::string_view) override {}
};

}  // namespace game
