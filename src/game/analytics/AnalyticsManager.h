#pragma once

#include <string_view>

#include "game/analytics/AnalyticParameters.h"
#include "services/IService.h"
#include "services/RegisterService.h"

namespace game {

// Where analytics events and conversion events go. The reporters (AnalyticsController,
// ConversionManager) build the events; an implementation only delivers them, and must never
// throw back into a reporter.
class AnalyticsManager : public IService {
public:
    static constexpr RegisterService Registration{"AnalyticsManager"};

    virtual void TrackEvent(std::string_view action, const AnalyticParameters& parameters) = 0;
    virtual void TrackConversion(std::string_view eventName) = 0;
};

}  // namespace game
