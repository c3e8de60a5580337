#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text made safe to stand inside one part of a web or mail address.
class PercentEncoding final {
public:
    PercentEncoding() = delete;

    // Every byte but the letters, digits and "-._~" written as %XX (upper-case hex), so a space
    // is "%20" (never "+"), "&" is "%26" and each byte of a UTF-8 character is escaped on its own.
    static std::string Encode(std::string_view text);
};

}  // namespace platform
