/*
 * Reads typed values out of a parsed JSON document and turns every mismatch into one kind of
 * error. The typed readers fetch their value through Member, which first checks that the parent is
 * an object, then test the type before converting. Callers pass the path of the parent along,
 * since a JSON value does not know its own place.
 */
#include "engine/strategy/LevelDocumentReader.h"

#include <fmt/core.h>

#include "game/services/ConfigError.h"

namespace engine {

void LevelDocumentReader::Fail(std::string_view path, std::string_view problem) const {
    throw game::ConfigError(fmt::format("Configuration document \"{}\": {} {}", key_, path, problem));
}

// An empty path stands for the document root: "" and "levels" give "levels", while "levels[3]" and
// "soldiers" give "levels[3].soldiers".
std::string LevelDocumentReader::Join(std::string_view path, std::string_view name) {
    return path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
}

const rapidjson::Value& LevelDocumentReader::Member(const rapidjson::Value& object, std::string_view path,
                                                    std::string_view name) const {
    // Has to come before the lookup, because FindMember may only be called on an object.
    Object(object, path.empty() ? std::string_view("the document") : path);
    // StringRef borrows the characters with an explicit length, so the name needs no terminating
    // zero and is not copied for the search.
    const auto it = object.FindMember(
        rapidjson::Value(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size()))));
    if (it == object.MemberEnd()) {
        Fail(path.empty() ? std::string_view("the document") : path, fmt::format("has no member \"{}\"", name));
    }
    // The reference points into the caller's document and is valid only while that document lives
    // unchanged.
    return it->value;
}

const rapidjson::Value& LevelDocumentReader::Object(const rapidjson::Value& value, std::string_view path) const {
    if (!value.IsObject()) Fail(path, "is not an object");
    return value;
}

const rapidjson::Value& LevelDocumentReader::Array(const rapidjson::Value& value, std::string_view path) const {
    if (!value.IsArray()) Fail(path, "is not an array");
    return value;
}

std::int32_t LevelDocumentReader::Int(const rapidjson::Value& object, std::string_view path,
                                      std::string_view name) const {
    const rapidjson::Value& value = Member(object, path, name);
    // A number with a fraction part, such as 1.0, or one beyond the range, such as 2147483648, is
    // refused and not rounded or cut.
    if (!value.IsInt()) Fail(Join(path, name), "is not a 32-bit integer");
    return value.GetInt();
}

float LevelDocumentReader::Float(const rapidjson::Value& object, std::string_view path, std::string_view name) const {
    const rapidjson::Value& value = Member(object, path, name);
    // Integers pass as well, so 3 reads as 3.0f; the double is then narrowed to float precision.
    if (!value.IsNumber()) Fail(Join(path, name), "is not a number");
    return static_cast<float>(value.GetDouble());
}

std::string LevelDocumentReader::String(const rapidjson::Value& object, std::string_view path,
                                        std::string_view name) const {
    const rapidjson::Value& value = Member(object, path, name);
    if (!value.IsString()) Fail(Join(path, name), "is not a text");
    // Passing the length keeps any zero character inside the text, where a plain C string would
    // end early.
    return std::string(value.GetString(), value.GetStringLength());
}

std::vector<std::int32_t> LevelDocumentReader::IntArray(const rapidjson::Value& object, std::string_view path,
                                                        std::string_view name) const {
    // Built once and reused for the array itself and for its elements, so a bad second entry is
    // reported as levels[3].soldiers[1].
    const std::string arrayPath = Join(path, name);
    const rapidjson::Value& array = Array(Member(object, path, name), arrayPath);
    std::vector<std::int32_t> values;
    values.reserve(array.Size());
    for (rapidjson::SizeType i = 0; i < array.Size(); ++i) {
        if (!array[i].IsInt()) Fail(fmt::format("{}[{}]", arrayPath, i), "is not a 32-bit integer");
        values.push_back(array[i].GetInt());
    }
    return values;
}

}  // namespace engine
