#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/analytics/ParamType.h"

namespace game {

// One parameter value of an analytics event: a text or an integer.
class AnalyticParameter final {
public:
    explicit AnalyticParameter(std::string_view value) : _type(ParamType::String), _strValue(value) {}
    explicit AnalyticParameter(std::int32_t value) : _type(ParamType::Integer), _intValue(value) {}

    bool IsString() const { return _type == ParamType::String; }
    ParamType Type() const { return _type; }
    // "" for an integer parameter.
    const std::string& GetStringValue() const { return _strValue; }
    // 0 for a text parameter.
    std::int32_t GetIntValue() const { return _intValue; }

    bool operator==(const AnalyticParameter&) const = default;

private:
    ParamType _type = ParamType::String;
    std::string _strValue;
    std::int32_t _intValue = 0;
};

}  // namespace game
