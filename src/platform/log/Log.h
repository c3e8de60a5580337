#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

namespace platform {

// The game's two logs: "debug" for progress lines, "error" for failures of asynchronous work.
class Log {
public:
    static spdlog::logger& Debug();
    static spdlog::logger& Error();
    // Adds a sink to both logs (tests use CapturingSink); remove it when done.
    static void AttachSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
    static void DetachSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
};

// Keeps every message written to it, with the name of the log it came from.
class CapturingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    struct Line {
        std::string logger;
        spdlog::level::level_enum level;
        std::string text;
    };

    std::vector<Line> lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    // Messages of one log only ("debug" or "error").
    std::vector<std::string> texts(const std::string& logger) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> out;
        for (const auto& l : lines_) {
            if (l.logger == logger) out.push_back(l.text);
        }
        return out;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines_.push_back({std::string(msg.logger_name.data(), msg.logger_name.size()), msg.level,
                          std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<Line> lines_;
};

// Attaches a capturing sink for the lifetime of this object.
class ScopedLogCapture {
public:
    ScopedLogCapture() : sink_(std::make_shared<CapturingSink>()) { Log::AttachSink(sink_); }
    ~ScopedLogCapture() { Log::DetachSink(sink_); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CapturingSink& sink() { return *sink_; }

private:
    std::shared_ptr<CapturingSink> sink_;
};

}  // namespace platform
