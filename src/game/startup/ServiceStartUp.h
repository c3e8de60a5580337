#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/async/Task.h"

namespace game {

class IDataStorage;
class IapManager;
class StoreManager;

// The one start-up run of the service locator: it creates the eleven services, initialises them
// in a fixed order of sequential and simultaneous steps, each logged with its duration and
// followed by a 100 ms pause, and registers them all at once when every step has finished.
// A step that fails fails the run once the steps started alongside it have finished; then
// nothing is registered. Main thread only, with a running engine.
class ServiceStartUp final {
public:
    struct Options {
        // Makes the storage under the data manager; empty is the device's preferences.
        std::function<std::unique_ptr<IDataStorage>()> storage;
        // Makes the purchase service over the store manager; empty is DefaultIapManager.
        std::function<std::shared_ptr<IapManager>(std::shared_ptr<StoreManager>)> iapManager;
    };

    ServiceStartUp() = delete;

    // Applies to the run started by the next first call of Initialize.
    static void Configure(Options options);

    // Starts the run on the first call and returns that same run on every later call.
    static platform::Task<void> Initialize();
    // Steps finished over steps in all: 0 before the run begins, 1 once every step is done.
    static float InitializationProgress();
    static std::int32_t CurrentInitializationStep();
    static std::int32_t TotalInitializationSteps();

    // Forgets the run, its options and every registered service so that each test starts from
    // nothing; the game never calls it.
    static void Reset();
};

}  // namespace game
