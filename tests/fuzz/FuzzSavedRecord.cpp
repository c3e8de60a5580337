// The progress stores' saved records, as the preferences file holds them: the first byte picks the
// store, the rest is the text under its key. A damaged record must leave the store starting as a
// new player's; anything thrown or a store that does not start is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzQuiet.h"
#include "platform/core/Engine.h"
#include "services/ConfigDefaults.h"
#include "services/ConfigManager.h"
#include "services/DefaultBoosterStoreManager.h"
#include "services/DefaultDataManager.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/DefaultStoreManager.h"
#include "services/DefaultUpgradeManager.h"
#include "services/IDataStorage.h"
#include "services/NullConfigManager.h"
#include "services/ServiceLocator.h"
#include "vocabulary/BoosterType.h"
#include "vocabulary/EntityType.h"

namespace {

// Keeps saved values in memory, in one map for each type. A key written through one setter is
// invisible to the getters of the other types, which then return the caller's default. The fuzz
// run builds a new one each time, so no record survives into the next input.
class MemoryStorage final : public game::IDataStorage {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
        const auto it = ints_.find(key);
        return it == ints_.end() ? defaultValue : it->second;
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        const auto it = floats_.find(key);
        return it == floats_.end() ? defaultValue : it->second;
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto it = texts_.find(key);
        return it == texts_.end() ? std::string(defaultValue) : it->second;
    }
    // Looks through texts, then integers, then floats, so a key present in several maps is
    // reported as text first. Numbers are handed over in their decimal spelling together with
    // their kind, and an unknown key gives nullopt.
    std::optional<platform::StoredValue> GetStored(std::string_view key) const override {
        if (const auto it = texts_.find(key); it != texts_.end()) {
            return platform::StoredValue{platform::StoredValue::Kind::Text, it->second};
        }
        if (const auto it = ints_.find(key); it != ints_.end()) {
            return platform::StoredValue{platform::StoredValue::Kind::Integer, std::to_string(it->second)};
        }
        if (const auto it = floats_.find(key); it != floats_.end()) {
            return platform::StoredValue{platform::StoredValue::Kind::Float, std::to_string(it->second)};
        }
        return std::nullopt;
    }
    void SetInt(std::string_view key, std::int32_t value) override { ints_[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { floats_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override { texts_[std::string(key)] = value; }

private:
    // The transparent comparator std::less<> lets find take a string_view directly. With the
    // default comparator the lookups would have to build a std::string first.
    std::map<std::string, std::int32_t, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> texts_;
};

// Shared by all runs: the service locator holds it, and the last store below also receives it
// directly.
std::shared_ptr<game::NullConfigManager> config;

// Aborts unless initialisation has finished by the time it returns, succeeded and yielded true.
// The checks run left to right and stop at the first failure, so Result is read only from a task
// that completed successfully. The abort turns a store that refuses to start into a crash the
// fuzzer can see, even though nothing was thrown.
template <class Store>
void Start(Store& store) {
    const auto started = store.Initialize();
    if (!started.IsCompleted() || !started.IsCompletedSuccessfully() || !started.Result()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    static platform::Engine engine;
    // The configuration is filled before it is registered, so whoever looks it up finds the
    // default documents in place.
    config = std::make_shared<game::NullConfigManager>();
    game::ConfigDefaults::Fill(*config);
    game::ServiceLocator::Register<game::ConfigManager>(config);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto storage = std::make_unique<MemoryStorage>();
    // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
    // object where it is, so the record can still be written through this reference once the data
    // manager has the storage.
    MemoryStorage& memory = *storage;
    auto manager = std::make_shared<game::DefaultDataManager>(std::move(storage));
    // A first byte of 6 gives 6 % 4 = 2 and picks the booster store. In every case the record is
    // written before the store is built and started, so that initialisation already meets the
    // damaged text.
    switch (data[0] % 4) {
        case 0: {
            memory.SetString(game::DefaultLevelStoreManager::Key, text);
            game::DefaultLevelStoreManager levels(manager, [] { return 0; });
            Start(levels);
            levels.GetLevelCost();
            levels.GetBackgroundIndex();
            // The level finished is the one the store reports, so whatever the record produced is
            // fed back into the store's own update.
            levels.FinishLevel(levels.GetLastLevel());
            break;
        }
        case 1: {
            memory.SetString(game::DefaultUpgradeManager::Key, text);
            game::DefaultUpgradeManager upgrades(manager);
            Start(upgrades);
            // Only the kinds are used: each one the store lists must also be accepted by its own
            // lookup.
            for (const auto& [kind, levels] : upgrades.GetSkills()) upgrades.GetTotalSkill(kind);
            break;
        }
        case 2: {
            memory.SetString(game::DefaultBoosterStoreManager::Key, text);
            game::DefaultBoosterStoreManager boosters(manager);
            Start(boosters);
            for (const auto& [kind, count] : boosters.GetBoosters()) boosters.GetBoosterValue(kind);
            break;
        }
        default: {
            memory.SetString(game::DefaultStoreManager::Key, text);
            game::DefaultStoreManager store(manager, config);
            Start(store);
            // Writing back the amounts just read exercises the setters with the values that came
            // out of the record.
            store.SetCoins(store.Coins());
            store.SetGems(store.Gems());
            break;
        }
    }
    return 0;
}
