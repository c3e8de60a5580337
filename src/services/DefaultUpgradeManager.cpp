/*
 * Keeps four upgrade levels for each unit kind and saves them all as one record. Initialize fills
 * data_, UpgradeSkill raises one level and saves, and GetTotalSkill adds up a kind's levels.
 * SaveData and the static Record share WriteSkillList, so a prepared record has the same form as a
 * saved one. Initialize has to come before UpgradeSkill, because a save writes the full list and
 * would replace stored levels not yet loaded.
 */
#include "services/DefaultUpgradeManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>


namespace game {

DefaultUpgradeManager::DefaultUpgradeManager(std::shared_ptr<DataManager> dataManager)
    : record_(std::move(dataManager), std::string(Key)) {}

platform::Task<bool> DefaultUpgradeManager::Initialize() {
    return SavedRecord::InitializeOnce(initializationTask_, [this] {
        LoadData();
    });
}

void DefaultUpgradeManager::LoadData() {
    Data loaded;
    const bool read = record_.Load([&](const platform::JsonValue& root) {
        for (const auto& [name, member] : root.Member("SkillList").Members()) {
            const auto type = engine::TryParseEntityType(name);
            if (!type) member.Fail("is not a unit kind");
            SkillLevels levels{};
            // The size must match before the copy below, since std::copy does not know where
            // `levels` ends and a fifth value would land outside it.
            if (!member.raw().IsArray() || member.raw().Size() != levels.size()) {
                member.Fail("is not an array of four integers");
            }
            const std::vector<std::int32_t> values = member.AsIntArray(SavedRecord::MinCount, SavedRecord::MaxCount);
            std::copy(values.begin(), values.end(), levels.begin());
            loaded.SkillList.insert_or_assign(*type, levels);
        }
    });
    // The loaded list is used only when the whole read succeeds, so one bad kind discards the
    // others too.
    data_ = read ? std::move(loaded) : Data{};
}

namespace {

void WriteSkillList(SavedRecord::Writer& writer, const UpgradeManager::SkillList& list) {
    writer.StartObject();
    writer.Key("SkillList");
    writer.StartObject();
    for (const auto& [type, levels] : list) {
        const std::string_view name = engine::ToString(type);
        writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        writer.StartArray();
        for (std::int32_t level : levels) writer.Int(level);
        writer.EndArray();
    }
    writer.EndObject();
    writer.EndObject();
}

}  // namespace

void DefaultUpgradeManager::SaveData() const {
    record_.Save([this](SavedRecord::Writer& writer) { WriteSkillList(writer, data_.SkillList); });
}

std::string DefaultUpgradeManager::Record(const SkillList& list) {
    rapidjson::StringBuffer buffer;
    SavedRecord::Writer writer(buffer);
    WriteSkillList(writer, list);
    return std::string(buffer.GetString(), buffer.GetSize());
}

void DefaultUpgradeManager::UpgradeSkill(engine::EntityType entityType, std::int32_t index) {
    // Checked before the map is touched, so a bad index neither adds an empty entry nor saves.
    if (index < 0 || index > 3) {
        throw std::out_of_range(fmt::format("UpgradeSkill: upgrade index {} of {} is outside 0 to 3", index,
                                            engine::ToString(entityType)));
    }
    // A kind without an entry starts with four zeros, and an existing one is kept. With levels 0,
    // 0, 1, 0, index 2 gives 0, 0, 2, 0.
    SkillLevels& levels = data_.SkillList.try_emplace(entityType, SkillLevels{}).first->second;
    std::int32_t& level = levels[static_cast<std::size_t>(index)];
    // Only a hand-edited record gets near the limit; stopping there beats wrapping around.
    if (level < std::numeric_limits<std::int32_t>::max()) ++level;
    SaveData();
}

std::int32_t DefaultUpgradeManager::GetTotalSkill(engine::EntityType entityType) const {
    const auto it = data_.SkillList.find(entityType);
    if (it == data_.SkillList.end()) return 0;
    // Summed in 64 bits because four levels can exceed 32: two at 2147483647 make 4294967294,
    // which is returned as 2147483647.
    std::int64_t total = 0;
    for (std::int32_t level : it->second) total += level;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace game
