/*
 * Lets tests compare recorded analytics events and read them in failure messages, and provides a
 * fixture with the reporters' services in place. The printing and equality functions sit in
 * namespace game because GoogleTest finds them there by argument-dependent lookup. The fixture
 * writes a saved level record, starts the level store from it and only then registers the
 * services.
 */
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/ConversionManager.h"
#include "game/analytics/RecordingAnalyticsManager.h"
#include "services/DefaultFunctionLogger.h"
#include "services/DefaultLevelStoreManager.h"
#include "support/StoreTestSupport.h"

namespace game {

// Readable failure messages: {"Category": "scene_menu", "Level": 7}.
inline void PrintTo(const AnalyticParameters& parameters, std::ostream* os) {
    *os << '{';
    // True only for the first entry, so the separator goes between entries and none trails.
    bool first = true;
    for (const auto& [name, value] : parameters) {
        *os << (first ? "" : ", ") << '"' << name << "\": ";
        // Text values are quoted and all others are printed as integers, so "7" and 7 look
        // different in a failure message.
        if (value.IsString()) {
            *os << '"' << value.GetStringValue() << '"';
        } else {
            *os << value.GetIntValue();
        }
        first = false;
    }
    *os << '}';
}

inline void PrintTo(const RecordingAnalyticsManager::Event& event, std::ostream* os) {
    *os << event.action << ' ';
    PrintTo(event.parameters, os);
}

// Two events are equal when both action and parameters match, which also lets whole vectors of
// events be compared.
inline bool operator==(const RecordingAnalyticsManager::Event& a, const RecordingAnalyticsManager::Event& b) {
    return a.action == b.action && a.parameters == b.parameters;
}

}  // namespace game

namespace analyticstest {

// The services the reporters look up, registered as after start-up: a recording analytics
// service, a level store whose player is at level 7, and the function logger.
class AnalyticsTest : public storetest::StoreTest {
protected:
    // Must agree with the LastLevel written in SetUp, since the number is repeated there as text.
    static constexpr std::int32_t kLevel = 7;

    void SetUp() override {
        StoreTest::SetUp();
        // The record has to be stored before the level store starts, or the store would have no
        // level 7 to load.
        storage->texts["level_manager"] = R"({"LastLevel":7})";
        storetest::Start(*level);
        game::ServiceLocator::Register<game::AnalyticsManager>(analytics);
        game::ServiceLocator::Register<game::LevelStoreManager>(level);
        game::ServiceLocator::Register<game::FunctionLogger>(std::make_shared<game::DefaultFunctionLogger>());
        // This data is reached through a static accessor and outlives a test, so it is reset to
        // keep one test's values out of the next.
        game::ConversionManager::Data() = {};
    }

    std::shared_ptr<game::RecordingAnalyticsManager> analytics = std::make_shared<game::RecordingAnalyticsManager>();
    // The base class is constructed before this member, so its data manager is available to this
    // initialiser.
    std::shared_ptr<game::DefaultLevelStoreManager> level = std::make_shared<game::DefaultLevelStoreManager>(data);
};

}  // namespace analyticstest
