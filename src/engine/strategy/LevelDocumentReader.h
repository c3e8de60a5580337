#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

namespace engine {

// Typed reads from the level documents ("enemy_strategy", "level_mode") with errors that name
// the document and the place of the bad value, such as levels[3].soldiers[1]. Every failure
// throws game::ConfigError.
class LevelDocumentReader final {
public:
    explicit LevelDocumentReader(std::string key) : key_(std::move(key)) {}

    [[noreturn]] void Fail(std::string_view path, std::string_view problem) const;

    const rapidjson::Value& Member(const rapidjson::Value& object, std::string_view path, std::string_view name) const;
    const rapidjson::Value& Object(const rapidjson::Value& value, std::string_view path) const;
    const rapidjson::Value& Array(const rapidjson::Value& value, std::string_view path) const;

    // `path` names `object`; the member's own path is path + "." + name.
    std::int32_t Int(const rapidjson::Value& object, std::string_view path, std::string_view name) const;
    float Float(const rapidjson::Value& object, std::string_view path, std::string_view name) const;
    std::string String(const rapidjson::Value& object, std::string_view path, std::string_view name) const;
    std::vector<std::int32_t> IntArray(const rapidjson::Value& object, std::string_view path,
                                       std::string_view name) const;

    static std::string Join(std::string_view path, std::string_view name);

private:
    std::string key_;
};

}  // namespace engine
