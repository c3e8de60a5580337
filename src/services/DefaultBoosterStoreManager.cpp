/*
 * Keeps a count for each booster type in memory and writes the whole map back to one saved record
 * whenever a booster is added or taken. Initialize fills data_ through LoadData, and the getters
 * read data_ alone. Initialize has to come before AddBooster: a save writes the full map, so it
 * would replace stored counts that were not loaded yet.
 */
#include "services/DefaultBoosterStoreManager.h"

#include <exception>
#include <limits>
#include <string>
#include <utility>


namespace game {

DefaultBoosterStoreManager::DefaultBoosterStoreManager(std::shared_ptr<DataManager> dataManager)
    : record_(std::move(dataManager), std::string(Key)) {}

platform::Task<bool> DefaultBoosterStoreManager::Initialize() {
    return SavedRecord::InitializeOnce(initializationTask_, [this] {
        LoadData();
    });
}

void DefaultBoosterStoreManager::LoadData() {
    // Counts gather in a local, so a record that fails halfway leaves none of them in data_.
    Data loaded;
    const bool read = record_.Load([&](const platform::JsonValue& root) {
        for (const auto& [name, member] : root.Member("BoosterList").Members()) {
            const auto type = engine::TryParseBoosterType(name);
            // The next line dereferences type, so this relies on Fail not returning.
            if (!type) member.Fail("is not a booster");
            loaded.BoosterList.insert_or_assign(*type, member.AsInt(SavedRecord::MinCount, SavedRecord::MaxCount));
        }
    });
    data_ = read ? std::move(loaded) : Data{};
}

void DefaultBoosterStoreManager::SaveData() const {
    record_.Save([this](SavedRecord::Writer& writer) {
        writer.StartObject();
        writer.Key("BoosterList");
        writer.StartObject();
        for (const auto& [type, count] : data_.BoosterList) {
            const std::string_view name = engine::ToString(type);
            // A string_view need not end in a null character, so the length goes with the pointer.
            writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
            writer.Int(count);
        }
        writer.EndObject();
        writer.EndObject();
    });
}

std::int32_t DefaultBoosterStoreManager::GetBoosterValue(engine::BoosterType boosterType) const {
    const auto it = data_.BoosterList.find(boosterType);
    return it == data_.BoosterList.end() ? 0 : it->second;
}

void DefaultBoosterStoreManager::AddBooster(engine::BoosterType boosterType) {
    // An existing count is kept and a missing one starts at 0, so the first booster of a type
    // gives 1.
    std::int32_t& count = data_.BoosterList.try_emplace(boosterType, 0).first->second;
    // Only a hand-edited record gets near the limits; stopping there beats wrapping around.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    SaveData();
}

void DefaultBoosterStoreManager::TakeBooster(engine::BoosterType boosterType) {
    const auto it = data_.BoosterList.find(boosterType);
    // With no entry there is nothing to take, so none is created and nothing is saved.
    if (it == data_.BoosterList.end()) return;
    if (it->second > std::numeric_limits<std::int32_t>::min()) --it->second;
    SaveData();
}

}  // namespace game
