/*
 * Gives the start-up tests an engine, a log capture and a choice of working or failing storage.
 * The fixture configures in-memory storage before each test; a test may swap it before it calls
 * Initialize, then steps frames until its condition holds and reads the captured lines.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "game/startup/ServiceStartUp.h"
#include "game/startup/StartUpComponents.h"
#include "support/StoreTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace startuptest {

// Storage that cannot be read, as when the saved-progress file cannot be opened.
class BrokenStorage final : public game::IDataStorage {
public:
    // Public so that a test can compare the error a run ends in with this exact text.
    static constexpr const char* kReason =
        "cannot open the saved progress /nowhere/prefs.sqlite3 (permission denied); make the folder writable";
    std::int32_t GetInt(std::string_view, std::int32_t) const override { throw std::runtime_error(kReason); }
    float GetFloat(std::string_view, float) const override { throw std::runtime_error(kReason); }
    std::string GetString(std::string_view, std::string_view) const override { throw std::runtime_error(kReason); }
    std::optional<platform::StoredValue> GetStored(std::string_view) const override {
        throw std::runtime_error(kReason);
    }
    void SetInt(std::string_view, std::int32_t) override { throw std::runtime_error(kReason); }
    void SetFloat(std::string_view, float) override { throw std::runtime_error(kReason); }
    void SetString(std::string_view, std::string_view) override { throw std::runtime_error(kReason); }
};

constexpr float kFrame = 1.0f / 60.0f;

// A fresh engine and start-up over storage in memory (or broken storage), with the logs captured.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Start-up state is static and outlives a fixture, so leftovers are cleared before new
        // options are set.
        game::ServiceStartUp::Reset();
        game::RegisterStartUpComponents();
        UseStorage(false);
    }
    // Runs while the engine and the log capture still exist, as members are destroyed only after
    // TearDown.
    void TearDown() override { game::ServiceStartUp::Reset(); }

    void UseStorage(bool broken) {
        game::ServiceStartUp::Options options;
        // The flag is captured by value because start-up calls this factory after UseStorage has
        // returned.
        options.storage = [broken]() -> std::unique_ptr<game::IDataStorage> {
            if (broken) return std::make_unique<BrokenStorage>();
            return std::make_unique<storetest::MemoryStorage>();
        };
        game::ServiceStartUp::Configure(std::move(options));
    }

    // Frames until `done` holds; false when it does not within `seconds` of frames.
    template <class Done>
    bool RunUntil(Done done, float seconds = 30.0f) {
        // The condition is tested before each frame and once after the last, so one that already
        // holds costs no frame. Thirty seconds is about 1800 frames.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            engine.Frame(kFrame);
        }
        return done();
    }

    std::vector<std::string> DebugLines() { return logs.sink().texts("debug"); }

    // Declared before the engine, so it is built first, destroyed last and also catches what the
    // engine logs while starting and closing.
    platform::ScopedLogCapture logs;
    platform::Engine engine;
};

}  // namespace startuptest
