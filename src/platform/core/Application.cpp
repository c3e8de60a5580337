#include "platform/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace platform {

std::string Application::version() { return WONDERWAR_VERSION; }
std::string Application::buildNumber() { return WONDERWAR_BUILD_NUMBER; }

bool Application::OpenURL(const std::string& url) {
    if (url.empty() || url.front() == '-') return false;  // never let data pass as an option
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Reap later without blocking the frame loop: xdg-open returns quickly.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

}  // namespace platform
