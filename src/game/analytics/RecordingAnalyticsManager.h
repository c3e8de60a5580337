#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/AnalyticsManager.h"

namespace game {

// Keeps every event and conversion it is given, in order, so that tests can see what the
// game reported.
class RecordingAnalyticsManager final : public AnalyticsManager {
public:
    struct Event {
        std::string action;
        AnalyticParameters parameters;
    };

    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    void TrackEvent(std::string_view action, const AnalyticParameters& parameters) override {
        events_.push_back({std::string(action), parameters});
    }
    void TrackConversion(std::string_view eventName) override { conversions_.emplace_back(eventName); }

    const std::vector<Event>& events() const { return events_; }
    const std::vector<std::string>& conversions() const { return conversions_; }
    void Clear() {
        events_.clear();
        conversions_.clear();
    }

private:
    std::vector<Event> events_;
    std::vector<std::string> conversions_;
};

}  // namespace game
