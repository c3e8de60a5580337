#include "services/SavedRecord.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "services/DataManager.h"
#include "services/RecordError.h"
#include "platform/log/Log.h"
#include "platform/json/JsonDocument.h"

namespace game {

SavedRecord::SavedRecord(std::shared_ptr<DataManager> dataManager, std::string key)
    : dataManager_(std::move(dataManager)), key_(std::move(key)) {
    if (!dataManager_) throw std::invalid_argument("A progress store needs a data manager");
}

std::string SavedRecord::DocumentName() const { return fmt::format("Saved record \"{}\"", key_); }

bool SavedRecord::Load(const std::function<void(const platform::JsonValue& root)>& parse) const {
    const std::string text = dataManager_->GetString(key_, NewPlayerText);
    if (text == NewPlayerText) {
        KeepAsideIfNotText();
        return false;
    }

    std::string problem;
    try {
        const platform::JsonDocument document(
            DocumentName(), text, {.fail = [](const std::string& message) { throw RecordError(message); }});
        const platform::JsonValue root = document.Root();
        if (!root.raw().IsObject()) root.Fail("is not a JSON object");
        parse(root);
        return true;
    } catch (const RecordError& e) {
        problem = e.what();
    }

    KeepAside(text, problem);
    return false;
}

void SavedRecord::KeepAsideIfNotText() const {
    // A value of another kind reads as the default, which must not pass for a new player.
    const std::optional<platform::StoredValue> stored = dataManager_->GetStored(key_);
    if (!stored || stored->kind == platform::StoredValue::Kind::Text) return;
    KeepAside(stored->text, fmt::format("{} holds {}, not the text of a JSON object", DocumentName(),
                                        platform::StoredValue::Describe(stored->kind)));
}

void SavedRecord::KeepAside(const std::string& text, const std::string& problem) const {
    const std::string backup = BackupKey();
    dataManager_->SetString(backup, text);
    // The problem starts with the record's name; the parser's own reasons end with a full stop.
    std::string_view reason = problem;
    if (reason.ends_with('.')) reason.remove_suffix(1);
    platform::Log::Error().error(
        "{}. The record cannot be read, so its text is kept under \"{}\" and the game goes on with "
        "new-player values for it.",
        reason, backup);
}

void SavedRecord::Save(const std::function<void(Writer& writer)>& write) const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer);
    dataManager_->SetString(key_, std::string_view(buffer.GetString(), buffer.GetSize()));
}

platform::Task<bool> SavedRecord::InitializeOnce(std::optional<platform::Task<bool>>& task,
                                              const std::function<void()>& load) {
    if (!task) {
        try {
            load();
            task = platform::Task<bool>::FromResult(true);
        } catch (...) {
            task = platform::Task<bool>::FromException(std::current_exception());
        }
    }
    return *task;
}

}  // namespace game
