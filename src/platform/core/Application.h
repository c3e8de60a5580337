#pragma once

#include <string>

namespace platform {

class Application {
public:
    static std::string version();
    static std::string buildNumber();
    // Opens a web address in the desktop's browser (xdg-open, started without a shell); in a
    // browser page, an http or https address in a new tab. Returns false when it could not be
    // started.
    static bool OpenURL(const std::string& url);
};

}  // namespace platform
