/*
 * Builds the services, initialises them through coroutines and publishes them in the service
 * locator. Initialize starts Run once and keeps its task in a static State, which also holds the
 * counters behind the progress. The data manager goes first; the other steps then proceed
 * together, interleaving where they await, with the store and purchase steps held back until the
 * configuration is filled. Registration comes last, so nothing this run makes can be resolved
 * before all of it is ready.
 */
#include "game/startup/ServiceStartUp.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "game/analytics/JsonLinesAnalyticsManager.h"
#include "game/analytics/NullAnalyticsManager.h"
#include "game/monetisation/DefaultIapManager.h"
#include "game/startup/DefaultSceneLoader.h"
#include "services/ConfigDefaults.h"
#include "services/DefaultAudioManager.h"
#include "services/DefaultBoosterStoreManager.h"
#include "services/DefaultDataManager.h"
#include "services/DefaultFunctionLogger.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/DefaultStoreManager.h"
#include "services/DefaultUpgradeManager.h"
#include "services/LocalDataStorage.h"
#include "services/NullConfigManager.h"
#include "services/ServiceLocator.h"
#include "platform/log/Log.h"

namespace game {

namespace {

using platform::Task;
using Clock = std::chrono::steady_clock;

constexpr int kStepPauseMilliseconds = 100;
// Must equal the number of InitializeService calls in a run: 1 for the data manager, 5 more in Run
// and 5 in InitializeShops. With any other value the progress would end below or above 1.
constexpr std::int32_t kSteps = 11;

struct State {
    ServiceStartUp::Options options;
    std::optional<Task<void>> initializationTask;
    std::int32_t totalInitializationSteps = 0;
    std::int32_t currentInitializationStep = 0;
};

// Made on first use and kept for the life of the program, so Run may hold a reference to it across
// its awaits; Reset assigns over it in place.
State& Current() {
    static State state;
    return state;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits for a service's Initialize; its boolean does not matter to start-up.
Task<void> Await(Task<bool> initialized) { co_await initialized; }

// The defaults go in after the manager is initialised but before its step counts as done, so the
// store and purchase steps that wait for it find them.
Task<void> InitializeConfig(std::shared_ptr<NullConfigManager> config) {
    co_await config->Initialize();
    ConfigDefaults::Fill(*config);
}

// Both parameters are taken by value because the coroutine goes on using them after the caller's
// temporaries are gone.
Task<void> InitializeService(std::string message, std::function<Task<void>()> work) {
    platform::Log::Debug().info("Begin {}", message);
    const Clock::time_point start = Clock::now();
    co_await work();
    // Counted after the work and before the pause, so progress moves at once: 3 finished steps
    // give 3/11, about 0.27. A step that throws is not counted and logs no end line.
    ++Current().currentInitializationStep;
    platform::Log::Debug().info("End {0} [{1} msec]", message, MillisecondsSince(start));
    co_await platform::Delay(kStepPauseMilliseconds);
}

// Wraps the call rather than making it, so that Initialize starts inside the timed step. The
// captured shared pointer keeps the service alive until then.
template <class Service>
std::function<Task<void>()> Initializing(const std::shared_ptr<Service>& service) {
    return [service] { return Await(service->Initialize()); };
}

struct Services {
    std::shared_ptr<DefaultDataManager> data;
    std::shared_ptr<DefaultAudioManager> audio;
    std::shared_ptr<DefaultLevelStoreManager> levels;
    std::shared_ptr<DefaultUpgradeManager> upgrades;
    std::shared_ptr<DefaultBoosterStoreManager> boosters;
    std::shared_ptr<DefaultSceneLoader> sceneLoader;
    std::shared_ptr<DefaultFunctionLogger> functionLogger;
    std::shared_ptr<NullConfigManager> config;
    std::shared_ptr<AnalyticsManager> analytics;
    std::shared_ptr<DefaultStoreManager> store;
    std::shared_ptr<IapManager> iap;
};

// The analytics, configuration and function-logger steps, then the two that read the
// configuration's documents.
Task<void> InitializeShops(Services s) {
    std::vector<Task<void>> first;
    first.push_back(InitializeService("InitializeAnalyticsManager", Initializing(s.analytics)));
    first.push_back(InitializeService("InitializeConfigManager", [config = s.config] { return InitializeConfig(config); }));
    first.push_back(InitializeService("InitializeFunctionLogger", Initializing(s.functionLogger)));
    co_await platform::WhenAll(first);
    std::vector<Task<void>> second;
    second.push_back(InitializeService("InitializeStoreManager", Initializing(s.store)));
    second.push_back(InitializeService("InitializeIapManager", Initializing(s.iap)));
    co_await platform::WhenAll(second);
}

// Registers each service under its interface, the type that other code resolves by. No await
// separates the calls, so other main-thread code cannot run between them and find the locator half
// filled.
void RegisterAll(const Services& s) {
    ServiceLocator::Register<DataManager>(s.data);
    ServiceLocator::Register<AudioManager>(s.audio);
    ServiceLocator::Register<StoreManager>(s.store);
    ServiceLocator::Register<LevelStoreManager>(s.levels);
    ServiceLocator::Register<SceneLoader>(s.sceneLoader);
    ServiceLocator::Register<UpgradeManager>(s.upgrades);
    ServiceLocator::Register<BoosterStoreManager>(s.boosters);
    ServiceLocator::Register<IapManager>(s.iap);
    ServiceLocator::Register<AnalyticsManager>(s.analytics);
    ServiceLocator::Register<ConfigManager>(s.config);
    ServiceLocator::Register<FunctionLogger>(s.functionLogger);
}

Task<void> Run(ServiceStartUp::Options options) {
    const std::string message = "Initialize Services";
    platform::Log::Debug().info("Begin {}", message);
    const Clock::time_point start = Clock::now();
    State& state = Current();
    state.currentInitializationStep = 0;
    state.totalInitializationSteps = 0;

    Services s;
    s.data = std::make_shared<DefaultDataManager>(options.storage ? options.storage()
                                                                  : std::make_unique<LocalDataStorage>());
    s.audio = std::make_shared<DefaultAudioManager>(*s.data);
    s.levels = std::make_shared<DefaultLevelStoreManager>(s.data);
    s.upgrades = std::make_shared<DefaultUpgradeManager>(s.data);
    s.boosters = std::make_shared<DefaultBoosterStoreManager>(s.data);
    s.sceneLoader = std::make_shared<DefaultSceneLoader>();
    s.functionLogger = std::make_shared<DefaultFunctionLogger>();
    s.config = std::make_shared<NullConfigManager>();
    s.analytics = JsonLinesAnalyticsManager::FromEnvironment(std::make_shared<NullAnalyticsManager>());
    // Creation follows what the constructors need: the store takes the data manager and the
    // configuration, and the purchase service takes the store.
    s.store = std::make_shared<DefaultStoreManager>(s.data, s.config);
    s.iap = options.iapManager ? options.iapManager(s.store) : std::make_shared<DefaultIapManager>(s.store);
    // Thrown inside the coroutine, this ends the run's task in an error. The step total is still 0
    // at that point, so the progress reads 0.
    if (!s.iap) throw std::logic_error("start-up: the purchase service factory made no service");
    state.totalInitializationSteps = kSteps;

    // Awaited alone because five of the other services are constructed over the data manager,
    // which must be ready before their own steps begin.
    co_await InitializeService("InitializeDataManager", Initializing(s.data));
    std::vector<Task<void>> together;
    together.push_back(InitializeService("InitializeAudioManager", Initializing(s.audio)));
    together.push_back(InitializeService("InitializeLevelStoreManager", Initializing(s.levels)));
    together.push_back(InitializeService("InitializeSceneLoader", Initializing(s.sceneLoader)));
    together.push_back(InitializeService("InitializeUpgradeManager", Initializing(s.upgrades)));
    together.push_back(InitializeService("InitializeBoosterStoreManager", Initializing(s.boosters)));
    // One entry that covers five steps in two waves. Together with the data step that makes three
    // pauses in a row, so a successful run takes at least about 300 ms.
    together.push_back(InitializeShops(s));
    co_await platform::WhenAll(together);
    RegisterAll(s);
    platform::Log::Debug().info("End {0} [{1} msec]", message, MillisecondsSince(start));
}

}  // namespace

void ServiceStartUp::Configure(Options options) { Current().options = std::move(options); }

Task<void> ServiceStartUp::Initialize() {
    State& state = Current();
    // The options are copied into the run, so a later Configure does not touch it. A failed run
    // stays stored too: calling again returns the same failure and does not retry.
    if (!state.initializationTask) state.initializationTask = Run(state.options);
    return *state.initializationTask;
}

float ServiceStartUp::InitializationProgress() {
    const State& state = Current();
    // The total is 0 until the services are built; returning here avoids dividing by it.
    if (state.totalInitializationSteps == 0) return 0.0f;
    return static_cast<float>(state.currentInitializationStep) / static_cast<float>(state.totalInitializationSteps);
}

std::int32_t ServiceStartUp::CurrentInitializationStep() { return Current().currentInitializationStep; }

std::int32_t ServiceStartUp::TotalInitializationSteps() { return Current().totalInitializationSteps; }

void ServiceStartUp::Reset() {
    Current() = State{};
    ServiceLocator::Clear();
}

}  // namespace game
