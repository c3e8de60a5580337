/*
 * Google Test fixture that builds a battle session and, where wanted, a stage on top of it, with
 * cleared global services and progress held in memory for each test. Start goes through
 * StartSession, which picks the level in the level store, seeds the random numbers and then builds
 * the session. Step works on that session, so one of the two must have run first.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/BattleSession.h"
#include "game/battle/BattleStage.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/LevelStoreManager.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "support/StoreTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/ui/Screen.h"

namespace stagetest {

// A battle of a shipping level over in-memory progress, with the stage a person would watch it
// on. Nothing is drawn unless a test plugs in a renderer.
class StageTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        platform::Input::Reset();
        platform::Screen::ResetToDefaults();
        game::ServiceLocator::Clear();
        game::LocalServices::Register(std::make_unique<storetest::MemoryStorage>());
    }
    void TearDown() override {
        stage.reset();
        session.reset();
        // Checked after the stage and session are destroyed, so an error logged while they shut
        // down fails the test too.
        EXPECT_EQ(logs.sink().texts("error"), std::vector<std::string>{});
        game::ServiceLocator::Clear();
        platform::Screen::ResetToDefaults();
    }

    game::BattleSession& StartSession(std::int32_t level) {
        // The stage was built on the session by reference, so it goes first.
        stage.reset();
        session.reset();
        // Level and seed are set before the session is constructed, so whatever it reads or rolls
        // while being built already follows them. The reference cast throws std::bad_cast if
        // another level store is registered.
        dynamic_cast<game::DefaultLevelStoreManager&>(game::ServiceLocator::Resolve<game::LevelStoreManager>())
            .SetLastLevel(level);
        platform::Random::InitState(5);
        session = std::make_unique<game::BattleSession>(*engine);
        return *session;
    }
    game::BattleStage& Start(std::int32_t level, game::BattleStage::Options options = {}) {
        StartSession(level);
        stage = std::make_unique<game::BattleStage>(*session, options);
        return *stage;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) session->Step(kFrame);
    }

    platform::ScopedLogCapture logs;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    std::unique_ptr<game::BattleSession> session;
    std::unique_ptr<game::BattleStage> stage;
};

}  // namespace stagetest
