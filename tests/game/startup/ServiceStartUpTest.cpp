/*
 * Runs the whole service start-up frame by frame and checks what it leaves in the service locator,
 * in the progress figures and in the debug log. Start-up state is static, so the shared fixture
 * resets it around each test and supplies in-memory storage; a test that wants other options must
 * configure them before it calls Initialize. Initialize hands back a task at once, and the
 * services can be resolved only after stepped frames have brought that task to a successful end.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/analytics/AnalyticsManager.h"
#include "game/monetisation/IapManager.h"
#include "game/monetisation/ScriptedIapManager.h"
#include "game/startup/SceneLoader.h"
#include "game/startup/StartUpTestSupport.h"
#include "services/AudioManager.h"
#include "services/BoosterStoreManager.h"
#include "services/ConfigManager.h"
#include "services/DataManager.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/FunctionLogger.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "services/UpgradeManager.h"
#include "platform/core/Time.h"

namespace {

using game::ServiceLocator;
using game::ServiceStartUp;
using startuptest::StartUpTest;

TEST_F(StartUpTest, SecondInitializeReturnsTheFirstRunAndRegistersTheElevenServicesOnce) {
    const auto first = ServiceStartUp::Initialize();
    const auto second = ServiceStartUp::Initialize();
    // Equal state means both tasks watch one and the same run, not two runs that happen to look
    // alike.
    EXPECT_EQ(first.state(), second.state());
    // The data step has already ended by now, as the progress test shows with its 1/11, but a
    // finished step alone does not make its service resolvable.
    EXPECT_THROW(ServiceLocator::Resolve<game::DataManager>(), game::ServiceError) << "nothing before every step ends";

    ASSERT_TRUE(RunUntil([&] { return first.IsCompleted(); }));
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    // Resolve throws for a service that is not registered, so the bare calls below are checks in
    // themselves. The address is kept to compare with after the third Initialize.
    game::DataManager* data = &ServiceLocator::Resolve<game::DataManager>();
    ServiceLocator::Resolve<game::AudioManager>();
    ServiceLocator::Resolve<game::LevelStoreManager>();
    ServiceLocator::Resolve<game::UpgradeManager>();
    ServiceLocator::Resolve<game::BoosterStoreManager>();
    ServiceLocator::Resolve<game::SceneLoader>();
    ServiceLocator::Resolve<game::FunctionLogger>();
    ServiceLocator::Resolve<game::ConfigManager>();
    ServiceLocator::Resolve<game::AnalyticsManager>();
    ServiceLocator::Resolve<game::StoreManager>();
    ServiceLocator::Resolve<game::IapManager>();
    // The level store answers to its interface and to its concrete type, and both must lead to one
    // object, or callers would work on separate states.
    EXPECT_EQ(&ServiceLocator::Resolve<game::LevelStoreManager>(),
              &ServiceLocator::Resolve<game::DefaultLevelStoreManager>());

    const auto later = ServiceStartUp::Initialize();
    EXPECT_EQ(later.state(), first.state());
    // Gives a wrongly started second run a frame in which to show itself before the address and
    // the step count are compared.
    engine.Frame(startuptest::kFrame);
    EXPECT_EQ(&ServiceLocator::Resolve<game::DataManager>(), data) << "no second set of services";
    EXPECT_EQ(ServiceStartUp::CurrentInitializationStep(), 11);
}

TEST_F(StartUpTest, AChosenPurchaseServiceIsMadeOverTheStoreAndRegistered) {
    game::ServiceStartUp::Options options;
    // These options start out blank, so the in-memory storage that SetUp chose has to be named
    // again.
    options.storage = [] { return std::make_unique<storetest::MemoryStorage>(); };
    game::StoreManager* madeOver = nullptr;
    options.iapManager = [&madeOver](std::shared_ptr<game::StoreManager> store) {
        // The address is taken before the pointer is moved into the purchase service on the next
        // line; after the move, store would be null. It serves only for the comparison below.
        madeOver = store.get();
        return std::make_shared<game::ScriptedIapManager>(game::ScriptedIapManager::Outcome::Fail, std::move(store));
    };
    ServiceStartUp::Configure(std::move(options));
    const auto run = ServiceStartUp::Initialize();
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(madeOver, &ServiceLocator::Resolve<game::StoreManager>());
    // The locator hands out the base type, so the cast is what shows that the chosen class was
    // registered.
    EXPECT_NE(dynamic_cast<game::ScriptedIapManager*>(&ServiceLocator::Resolve<game::IapManager>()), nullptr);
}

TEST_F(StartUpTest, ProgressRisesInEleventhsFromZeroToOne) {
    EXPECT_EQ(ServiceStartUp::InitializationProgress(), 0.0f) << "before start-up begins";
    const auto run = ServiceStartUp::Initialize();
    EXPECT_EQ(ServiceStartUp::TotalInitializationSteps(), 11);
    // No frame has run yet, so the first step was finished inside the Initialize call itself.
    EXPECT_FLOAT_EQ(ServiceStartUp::InitializationProgress(), 1.0f / 11.0f) << "the data step ends at once";

    std::vector<float> seen{ServiceStartUp::InitializationProgress()};
    ASSERT_TRUE(RunUntil([&] {
        // Recorded before the completion test, so the last entry is the progress at the moment the
        // run is done. RunUntil asks before each frame, which gives one reading per frame.
        seen.push_back(ServiceStartUp::InitializationProgress());
        return run.IsCompleted();
    }));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    for (float p : seen) {
        // Each reading must be a whole number of finished steps: 3/11 times 11 comes to 3 within
        // the tolerance, while a half-counted step would give something like 3.5.
        const float elevenths = p * 11.0f;
        EXPECT_NEAR(elevenths, std::round(elevenths), 1e-4f) << p;
    }
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

// Every service here finishes at once except the audio manager's clip loads, yet the data step,
// then the two stages of the shops' chain each end in a pause of their own.
TEST_F(StartUpTest, TakesAtLeastThreePausesInSequence) {
    const float started = platform::Time::unscaledTime();
    const auto run = ServiceStartUp::Initialize();
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
    // Three pauses one after another add up to at least 0.3 seconds, while pauses that overlapped
    // could end sooner. The small allowance covers the rounding of summed float frames.
    EXPECT_GE(platform::Time::unscaledTime() - started, 0.3f - 1e-4f);
}

TEST_F(StartUpTest, LogsEachStepInTheOrderItsArrangementGives) {
    const auto run = ServiceStartUp::Initialize();
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
    ASSERT_TRUE(run.IsCompletedSuccessfully());

    std::vector<std::string> lines;
    std::string audioEnd;
    for (const std::string& line : DebugLines()) {
        if (!line.starts_with("Begin ") && !line.starts_with("End ")) continue;
        // The audio step waits for clip loads while other steps go on, so its end has no fixed
        // place among the lines. It is set aside here and checked on its own below.
        if (line.starts_with("End InitializeAudioManager ")) {
            audioEnd = line;
            continue;
        }
        // The durations differ from run to run.
        lines.push_back(line.substr(0, line.find(" [")));
    }
    // Begin lines hold no " [" and are kept whole; End lines lose their duration. Comparing
    // complete lists also catches a step that is missing, logged twice or started too early, such
    // as audio beginning before the data step has ended.
    const std::vector<std::string> expected = {
        "Begin Initialize Services",
        "Begin InitializeDataManager",        "End InitializeDataManager",
        "Begin InitializeAudioManager",
        "Begin InitializeLevelStoreManager",  "End InitializeLevelStoreManager",
        "Begin InitializeSceneLoader",        "End InitializeSceneLoader",
        "Begin InitializeUpgradeManager",     "End InitializeUpgradeManager",
        "Begin InitializeBoosterStoreManager", "End InitializeBoosterStoreManager",
        "Begin InitializeAnalyticsManager",   "End InitializeAnalyticsManager",
        "Begin InitializeConfigManager",      "End InitializeConfigManager",
        "Begin InitializeFunctionLogger",     "End InitializeFunctionLogger",
        "Begin InitializeStoreManager",       "End InitializeStoreManager",
        "Begin InitializeIapManager",         "End InitializeIapManager",
        "End Initialize Services",
    };
    EXPECT_EQ(lines, expected);
    // If the line was never logged, audioEnd is still empty and this check fails too.
    EXPECT_TRUE(audioEnd.starts_with("End InitializeAudioManager [")) << audioEnd;
    EXPECT_TRUE(audioEnd.ends_with(" msec]")) << audioEnd;
}

TEST_F(StartUpTest, AFailingStorageRegistersNothingAndEndsTheRunInItsError) {
    // Replaces the working storage from SetUp, which is possible because no run has begun yet.
    UseStorage(true);
    const auto run = ServiceStartUp::Initialize();
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
    ASSERT_TRUE(run.IsFaulted());
    try {
        run.Result();
        // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
        FAIL() << "the run should rethrow";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), startuptest::BrokenStorage::kReason);
    }
    EXPECT_THROW(ServiceLocator::Resolve<game::DataManager>(), game::ServiceError);
    // Another service is asked for as well, to show that a failed run registers nothing at all
    // rather than all but the broken part.
    EXPECT_THROW(ServiceLocator::Resolve<game::SceneLoader>(), game::ServiceError);
    EXPECT_LT(ServiceStartUp::InitializationProgress(), 1.0f);
    // Searching backwards from position 0 can match only at the very start, so a line fails only
    // if it begins with the closing entry.
    for (const std::string& line : DebugLines()) EXPECT_NE(line.rfind("End Initialize Services", 0), 0u) << line;
}

}  // namespace
