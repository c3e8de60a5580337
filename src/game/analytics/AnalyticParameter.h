#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/analytics/ParamType.h"

namespace game {

// One parameter value of an analytics event: a text or an integer.
class AnalyticParameter final {
public:
    explicit AnalyticParameter(std::string_view value) : type_(ParamType::String), strValue_(value) {}
    explicit AnalyticParameter(std::int32_t value) : type_(ParamType::Integer), intValue_(value) {}

    bool IsString() const { return type_ == ParamType::String; }
    ParamType Type() const { return type_; }
    // "" for an integer parameter.
    const std::string& GetStringValue() const { return strValue_; }
    // 0 for a text parameter.
    std::int32_t GetIntValue() const { return intValue_; }

    bool operator==(const AnalyticParameter&) const = default;

private:
    ParamType type_ = ParamType::String;
    std::string strValue_;
    std::int32_t intValue_ = 0;
};

}  // namespace game
