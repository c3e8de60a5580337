/*
 * Stores a task argument as a typed value plus its source spelling; the factories pair the two and
 * the readers pick the value back out.
 */
#include "platform/behavior/Literal.h"

namespace platform::bt {

Literal::Literal(std::variant<int, double, bool, std::string> value, std::string text)
    : value_(std::move(value)), text_(std::move(text)) {}

Literal Literal::Int(int value, std::string text) { return Literal(value, std::move(text)); }
Literal Literal::Float(double value, std::string text) { return Literal(value, std::move(text)); }
Literal Literal::Bool(bool value) { return Literal(value, value ? "true" : "false"); }
Literal Literal::String(std::string value, std::string text) {
    return Literal(std::move(value), std::move(text));
}

// Widens an int to double, so 3 reads as 3.0; a bool or string makes std::get throw
// std::bad_variant_access.
double Literal::asNumber() const {
    if (const int* i = std::get_if<int>(&value_)) return *i;
    return std::get<double>(value_);
}

std::string_view Literal::Describe(Type type) {
    switch (type) {
        case Type::Int: return "a whole number";
        case Type::Float: return "a number";
        case Type::Bool: return "true or false";
        case Type::String: return "a quoted string";
    }
    return "?";
}

}  // namespace platform::bt
