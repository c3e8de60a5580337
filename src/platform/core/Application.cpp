#include "platform/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace platform {
namespace {

Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
}

bool OpenInBrowser(const std::string& url) {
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
