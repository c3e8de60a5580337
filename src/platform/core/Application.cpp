#include "platform/core/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;
#endif

#include <string_view>

#ifdef __EMSCRIPTEN__
// A new tab that cannot reach back into the game's page.
EM_JS(void, wonderwar_open_url, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
#endif

namespace platform {

std::string Application::version() { return WONDERWAR_VERSION; }
std::string Application::buildNumber() { return WONDERWAR_BUILD_NUMBER; }

bool Application::OpenURL(const std::string& url) {
    if (url.empty() || url.front() == '-') return false;  // never let data pass as an option
#ifdef __EMSCRIPTEN__
    // Only web addresses: a javascript: address would run in the browser.
    const std::string_view text(url);
    if (!text.starts_with("https://") && !text.starts_with("http://")) return false;
    wonderwar_open_url(url.c_str());
    return true;
#else
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Reap later without blocking the frame loop: xdg-open returns quickly.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
#endif
}

}  // namespace platform
