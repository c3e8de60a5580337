/*
 * Writes each report as one line of JSON to an append-mode file, then hands the same report to the
 * wrapped manager. Whether out_ is open is the switch for logging: it stays closed when the
 * constructor cannot open the file, and WriteLine closes it after a failed write, after which
 * reports are only forwarded. The track methods catch whatever is thrown and log it.
 */
#include "game/analytics/JsonLinesAnalyticsManager.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <utility>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/log/Log.h"

namespace game {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The length is passed because a string_view need not end in a null character; the writer escapes
// quotes and control characters.
void WriteString(Writer& writer, std::string_view text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// Rethrows the exception being handled to find its type, so it may be called only from within a
// catch block; with no exception in flight, the bare throw would end the program.
std::string CurrentErrorText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

}  // namespace

JsonLinesAnalyticsManager::JsonLinesAnalyticsManager(std::filesystem::path file,
                                                     std::shared_ptr<AnalyticsManager> inner)
    : file_(std::move(file)), inner_(std::move(inner)) {
    // Tests the member, since the parameter of almost the same name has already been moved from.
    if (!inner_) throw std::invalid_argument("JsonLinesAnalyticsManager needs a manager to forward to");
    // Cleared first because a successful call leaves an old errno in place; if it is still 0 after
    // a failure, the message says "unknown reason".
    errno = 0;
    // Append mode keeps the lines of earlier runs, and binary mode keeps the line end a single
    // byte on every platform.
    out_.open(file_, std::ios::out | std::ios::app | std::ios::binary);
    if (!out_.is_open()) {
        platform::Log::Error().error("Analytics log \"{}\" cannot be opened ({}); events are not logged to it",
                                     file_.string(), errno ? std::strerror(errno) : "unknown reason");
    }
}

std::shared_ptr<AnalyticsManager> JsonLinesAnalyticsManager::FromEnvironment(
    std::shared_ptr<AnalyticsManager> inner) {
    const char* file = std::getenv(EnvironmentVariable);
    if (!file || !*file) return inner;
    return std::make_shared<JsonLinesAnalyticsManager>(file, std::move(inner));
}

platform::Task<bool> JsonLinesAnalyticsManager::Initialize() { return inner_->Initialize(); }

void JsonLinesAnalyticsManager::TrackEvent(std::string_view action, const AnalyticParameters& parameters) noexcept {
    try {
        if (out_.is_open()) {
            rapidjson::StringBuffer buffer;
            Writer writer(buffer);
            writer.StartObject();
            writer.Key("action");
            WriteString(writer, action);
            writer.Key("parameters");
            writer.StartObject();
            for (const auto& [name, value] : parameters) {
                // Inside an object the writer takes every other value as a name, so this plain
                // string becomes the key of the value that follows.
                WriteString(writer, name);
                // The kind of value decides the JSON type: a result is written as "play_fail" in
                // quotes, a level as a bare 3.
                if (value.IsString()) {
                    WriteString(writer, value.GetStringValue());
                } else {
                    writer.Int(value.GetIntValue());
                }
            }
            writer.EndObject();
            writer.EndObject();
            WriteLine(std::string(buffer.GetString(), buffer.GetSize()));
        }
        // Runs after the line has been flushed, so an event is already in the file if the wrapped
        // manager throws.
        inner_->TrackEvent(action, parameters);
    } catch (...) {
        platform::Log::Error().error("Analytics event \"{}\" was not delivered: {}", action, CurrentErrorText());
    }
}

void JsonLinesAnalyticsManager::TrackConversion(std::string_view eventName) noexcept {
    try {
        if (out_.is_open()) {
            rapidjson::StringBuffer buffer;
            Writer writer(buffer);
            writer.StartObject();
            writer.Key("conversion");
            WriteString(writer, eventName);
            writer.EndObject();
            WriteLine(std::string(buffer.GetString(), buffer.GetSize()));
        }
        inner_->TrackConversion(eventName);
    } catch (...) {
        platform::Log::Error().error("Analytics conversion \"{}\" was not delivered: {}", eventName,
                                     CurrentErrorText());
    }
}

// Expects an open stream and text without line breaks; the writer escapes those inside strings,
// which keeps one object to a line.
void JsonLinesAnalyticsManager::WriteLine(const std::string& line) noexcept {
    // Flushed per line so that a crash loses no event that was reported before it.
    errno = 0;
    out_ << line << '\n';
    out_.flush();
    // One test covers both the write and the flush, as either failure stays set in the stream
    // state.
    if (!out_) {
        platform::Log::Error().error("Analytics log \"{}\" cannot be written ({}); events are no longer logged to it",
                                     file_.string(), errno ? std::strerror(errno) : "unknown reason");
        // Makes is_open() false, so later reports skip building JSON and this error is logged
        // once.
        out_.close();
    }
}

}  // namespace game
