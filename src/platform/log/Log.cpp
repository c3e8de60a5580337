/*
 * Builds two spdlog loggers on first use and adds or removes sinks on both together. Each lives in
 * a function-local static, so its environment variables are read once, at its first use.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdlib>

#include <spdlog/sinks/stdout_color_sinks.h>

namespace platform {

namespace {

std::shared_ptr<spdlog::logger> MakeLogger(const std::string& name, bool toStderr) {
    auto logger = std::make_shared<spdlog::logger>(name);
    // The debug log is quiet unless asked for; errors always reach the terminal.
    if (toStderr || std::getenv("WONDERWAR_DEBUG_LOG")) {
        logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    }
    // Trace lets every level through, so only the sinks decide what is shown.
    logger->set_level(spdlog::level::trace);
    logger->set_pattern("[%n] %v");
    return logger;
}

spdlog::logger& DebugLogger() {
    static auto logger = MakeLogger("debug", false);
    return *logger;
}

spdlog::logger& ErrorLogger() {
    // With this variable set the logger gets no stderr sink, unless WONDERWAR_DEBUG_LOG is also
    // set.
    static auto logger = MakeLogger("error", !std::getenv("WONDERWAR_QUIET_ERRORS"));
    return *logger;
}

void Remove(spdlog::logger& logger, const std::shared_ptr<spdlog::sinks::sink>& sink) {
    auto& sinks = logger.sinks();
    // Drops every copy of the sink, so one detach undoes repeated attaches.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

}  // namespace

spdlog::logger& Log::Debug() { return DebugLogger(); }
spdlog::logger& Log::Error() { return ErrorLogger(); }

void Log::AttachSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    DebugLogger().sinks().push_back(sink);
    ErrorLogger().sinks().push_back(sink);
}

void Log::DetachSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    Remove(DebugLogger(), sink);
    Remove(ErrorLogger(), sink);
}

}  // namespace platform
