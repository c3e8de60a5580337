#include "platform/core/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;
#endif

#include <string_view>
#include <utility>

#ifdef __EMSCRIPTEN__
// A new tab that cannot reach back into the game's page.
EM_JS(void, wonderwar_open_url, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
#endif

namespace platform {
namespace {

Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
}

bool OpenInBrowser(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // Only web and mail addresses: a javascript: address would run in the game's page.
    const std::string_view text(url);
    if (!text.starts_with("https://") && !text.starts_with("http://") && !text.starts_with("mailto:")) return false;
    wonderwar_open_url(url.c_str());
    return true;
#else
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
    // xdg-open hands the address on and ends soon; waiting for it off the frame loop keeps it
    // from lingering as a zombie for the rest of the run.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
#endif
}

}  // namespace

std::string Application::version() { return WONDERWAR_VERSION; }
std::string Application::buildNumber() { return WONDERWAR_BUILD_NUMBER; }

bool Application::OpenURL(const std::string& url) {
    if (url.empty() || url.front() == '-') return false;  // never let data pass as an option
    if (const UrlOpener& opener = Opener()) return opener(url);
    return OpenInBrowser(url);
}

void Application::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

}  // namespace platform
