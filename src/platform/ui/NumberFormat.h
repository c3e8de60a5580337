#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Numbers as the screens show them.
class NumberFormat {
public:
    // Whole number with thousands separated by commas: 1234567 -> "1,234,567", -1500 -> "-1,500".
    static std::string N0(std::int64_t value);
};

}  // namespace platform
