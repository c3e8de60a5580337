#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace platform::bt {

// A task argument written in a tree: a whole number, a number with a fraction, true/false or
// a quoted string. `text` keeps the spelling of the source for paths and messages.
class Literal final {
public:
    enum class Type { Int, Float, Bool, String };

    static Literal Int(int value, std::string text);
    static Literal Float(double value, std::string text);
    static Literal Bool(bool value);
    static Literal String(std::string value, std::string text);

    Type type() const { return static_cast<Type>(value_.index()); }
    const std::string& text() const { return text_; }

    int asInt() const { return std::get<int>(value_); }
    // Whole numbers read as numbers too, so WaitTime(1, 3) binds to a float parameter.
    double asNumber() const;
    bool asBool() const { return std::get<bool>(value_); }
    const std::string& asString() const { return std::get<std::string>(value_); }

    // "a whole number", "a number", ... for messages about mismatched arguments.
    static std::string_view Describe(Type type);

private:
    Literal(std::variant<int, double, bool, std::string> value, std::string text);

    std::variant<int, double, bool, std::string> value_;
    std::string text_;
};

}  // namespace platform::bt
