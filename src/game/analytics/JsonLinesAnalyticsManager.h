#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "game/analytics/AnalyticsManager.h"

namespace game {

// Appends every event and conversion to a file, one JSON object per line, and forwards it to
// another analytics manager:
//   {"action":"track_play","parameters":{"Category":"scene_playing","Level":3,"Result":"play_fail"}}
//   {"conversion":"conversion_1_purchased"}
// Nothing is ever thrown back into the reporters: a file that cannot be opened or written, or
// an error of the manager it forwards to, goes to the error log, and the file is not written
// again after a failed write.
class JsonLinesAnalyticsManager final : public AnalyticsManager {
public:
    // Names the file to log to; unset or empty, nothing is logged.
    static constexpr const char* EnvironmentVariable = "WONDERWAR_ANALYTICS_LOG";

    JsonLinesAnalyticsManager(std::filesystem::path file, std::shared_ptr<AnalyticsManager> inner);

    // `inner` wrapped in a log to the file named by WONDERWAR_ANALYTICS_LOG, or `inner` itself
    // when the variable is unset or empty.
    static std::shared_ptr<AnalyticsManager> FromEnvironment(std::shared_ptr<AnalyticsManager> inner);

    // Initialises the manager it forwards to and reports its outcome.
    platform::Task<bool> Initialize() override;
    void TrackEvent(std::string_view action, const AnalyticParameters& parameters) noexcept override;
    void TrackConversion(std::string_view eventName) noexcept override;

    const std::filesystem::path& file() const { return file_; }
    // False once the file could not be opened or written.
    bool IsLogging() const { return out_.is_open(); }

private:
    void WriteLine(const std::string& line) noexcept;

    std::filesystem::path file_;
    std::shared_ptr<AnalyticsManager> inner_;
    std::ofstream out_;
};

}  // namespace game
