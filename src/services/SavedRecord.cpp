#include "services/SavedRecord.h"

#include <stdexcept>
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

bool SavedRecord::Load(const std::function<void(const rapidjson::Value& root)>& parse) const {
    const std::string text = dataManager_->GetString(key_, NewPlayerText);
    if (text == NewPlayerText) {
        KeepAsideIfNotText();
        return false;
    }

    std::string problem;
    try {
        const platform::JsonDocument document(
            "it", text, {.fail = [](const std::string& message) { throw RecordError(message); }});
        if (!document.root().IsObject()) throw RecordError("it is not a JSON object");
        parse(document.root());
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
    KeepAside(stored->text, fmt::format("it holds {}, not the text of a JSON object",
                                        platform::StoredValue::Describe(stored->kind)));
}

void SavedRecord::KeepAside(const std::string& text, const std::string& problem) const {
    const std::string backup = BackupKey();
    dataManager_->SetString(backup, text);
    platform::Log::Error().error(
        "Saved record \"{}\" cannot be read: {}. Its text is kept under \"{}\" and the game goes on with "
        "new-player values for it.",
        key_, problem, backup);
}

void SavedRecord::Save(const std::function<void(Writer& writer)>& write) const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer);
    dataManager_->SetString(key_, std::string_view(buffer.GetString(), buffer.GetSize()));
}

const rapidjson::Value& SavedRecord::Member(const rapidjson::Value& object, std::string_view name) {
    const auto it = object.FindMember(
        rapidjson::Value(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size()))));
    if (it == object.MemberEnd()) throw RecordError(fmt::format("member \"{}\" is missing", name));
    return it->value;
}

const rapidjson::Value& SavedRecord::Object(const rapidjson::Value& value, std::string_view path) {
    if (!value.IsObject()) throw RecordError(fmt::format("member \"{}\" is not an object", path));
    return value;
}

std::int32_t SavedRecord::Int(const rapidjson::Value& value, std::string_view path) {
    if (!value.IsInt()) throw RecordError(fmt::format("member \"{}\" is not a 32-bit integer", path));
    return value.GetInt();
}

bool SavedRecord::Bool(const rapidjson::Value& value, std::string_view path) {
    if (!value.IsBool()) throw RecordError(fmt::format("member \"{}\" is not true or false", path));
    return value.GetBool();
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
