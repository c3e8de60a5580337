#pragma once

#include <functional>
#include <string>

namespace platform {

class Application {
public:
    // Opens a web or mail address; returns whether it was handed on.
    using UrlOpener = std::function<bool(const std::string& url)>;

    static std::string version();
    static std::string buildNumber();
    // Opens a web or mail address in the desktop's browser (xdg-open, started without a shell);
    // in a browser page, an http, https or mailto address in a new tab; or hands it to the
    // opener set with SetUrlOpener. An empty address, or one that starts with '-', is refused
    // before any of them. Returns false when it could not be started.
    static bool OpenURL(const std::string& url);
    // Replaces how OpenURL opens an address (tests watch the addresses instead of starting a
    // browser); empty goes back to the desktop's browser.
    static void SetUrlOpener(UrlOpener opener);
};

}  // namespace platform
