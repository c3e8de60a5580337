#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "services/ConfigDefaults.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "services/DefaultDataManager.h"
#include "services/IDataStorage.h"
#include "services/NullConfigManager.h"
#include "services/ServiceLocator.h"

namespace storetest {

// Local storage in memory that remembers every text write, so tests can tell what a store
// wrote and when.
class MemoryStorage final : public game::IDataStorage {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
        const auto it = ints.find(std::string(key));
        return it == ints.end() ? defaultValue : it->second;
    }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto it = texts.find(std::string(key));
        return it == texts.end() ? std::string(defaultValue) : it->second;
    }
    std::optional<platform::StoredValue> GetStored(std::string_view key) const override {
        if (const auto it = texts.find(std::string(key)); it != texts.end()) {
            return platform::StoredValue{platform::StoredValue::Kind::Text, it->second};
        }
        if (const auto it = ints.find(std::string(key)); it != ints.end()) {
            return platform::StoredValue{platform::StoredValue::Kind::Integer, std::to_string(it->second)};
        }
        return std::nullopt;
    }
    void SetInt(std::string_view key, std::int32_t value) override { ints[std::string(key)] = value; }
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view key, std::string_view value) override {
        texts[std::string(key)] = std::string(value);
        writes.emplace_back(key, value);
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, std::int32_t> ints;
    std::vector<std::pair<std::string, std::string>> writes;
};

// Two small shops, so that package tests do not depend on the shipped prices.
inline constexpr std::string_view kIapConfig = R"({"shops": [
  {"type": "gems", "elements": [{"package": "no_ads", "amount": 0},
                                {"package": "gem_pack_1", "amount": 50, "price": 0.99}]},
  {"type": "coins", "elements": [{"package": "free_coins", "amount": 300, "price": 0},
                                 {"package": "coin_pack_1", "amount": 1500, "price": 12}]}
]})";

// Initialises a service and checks that it finished at once with true.
template <class Service>
void Start(Service& service) {
    const auto task = service.Initialize();
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << "initialisation failed";
    EXPECT_TRUE(task.Result());
}

// Storage, a data manager over it and a configuration with the built-in "general_config",
// registered with the locator as the level store expects after start-up.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        auto owned = std::make_unique<MemoryStorage>();
        storage = owned.get();
        data = std::make_shared<game::DefaultDataManager>(std::move(owned));
        config->SetDefaultString(game::ConfigKey::GeneralConfig, game::ConfigDefaults::GeneralConfig);
        config->SetDefaultString(game::ConfigKey::IapConfig, kIapConfig);
    }
    void SetUp() override {
        game::ServiceLocator::Clear();
        game::ServiceLocator::Register<game::ConfigManager>(config);
    }
    void TearDown() override { game::ServiceLocator::Clear(); }

    MemoryStorage* storage = nullptr;
    std::shared_ptr<game::DefaultDataManager> data;
    std::shared_ptr<game::NullConfigManager> config = std::make_shared<game::NullConfigManager>();
};

}  // namespace storetest
