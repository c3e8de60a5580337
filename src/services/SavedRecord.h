#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <string_view>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/async/Task.h"
#include "platform/json/JsonValue.h"

namespace game {

class DataManager;

// One progress store's record in local storage: a JSON object under the store's key, written
// whole after every change (members in declaration order, no whitespace).
class SavedRecord final {
public:
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

    // The text a missing key reads as; it marks a player who has no saved record yet.
    static constexpr std::string_view NewPlayerText = "{}";
    // A saved count reads with all the range its 32-bit field holds, so that every record the
    // stores ever wrote still reads; a store that needs a narrower range says so itself.
    static constexpr std::int32_t MinCount = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t MaxCount = std::numeric_limits<std::int32_t>::max();
    // Appended to the store's key to keep the text of a record that could not be read.
    static constexpr std::string_view UnreadableSuffix = ".unreadable";

    SavedRecord(std::shared_ptr<DataManager> dataManager, std::string key);

    const std::string& key() const { return key_; }
    std::string BackupKey() const { return key_ + std::string(UnreadableSuffix); }

    // Reads the text under the key and hands its root object to `parse`; true when a record was
    // read. The document is named 'Saved record "<key>"' and its values throw RecordError, so
    // `parse` reads with JsonValue and every complaint names the member, line and column.
    // False for a new player (exactly "{}"), and also for text that is not a JSON object, that
    // `parse` rejects with RecordError, or a value of another kind than text: a damaged save must
    // not keep the game from ever starting again, so its text is copied to BackupKey(), the reason
    // goes to the error log, and the caller goes on with new-player values. Nothing is written to
    // the key itself.
    bool Load(const std::function<void(const platform::JsonValue& root)>& parse) const;

    // Runs `load` on the first call only and keeps its outcome as a completed task, so a store
    // initialised twice loads once and reports the same result (or error) every time.
    static platform::Task<bool> InitializeOnce(std::optional<platform::Task<bool>>& task,
                                               const std::function<void()>& load);

    // Replaces the text under the key with what `write` produces.
    void Save(const std::function<void(Writer& writer)>& write) const;

private:
    std::string DocumentName() const;
    void KeepAsideIfNotText() const;
    // Copies `text` to BackupKey() and says why in the error log.
    void KeepAside(const std::string& text, const std::string& problem) const;

    std::shared_ptr<DataManager> dataManager_;
    std::string key_;
};

}  // namespace game
