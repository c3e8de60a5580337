/*
 * Creates one uniquely named folder per process and deletes it at exit, with a function-local
 * static path linking the two steps.
 */
#include "platform/storage/TemporaryDataFolder.h"

#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fmt/core.h>

namespace platform {

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void Remove() {
    // An exception leaving an exit handler would call std::terminate, so removal errors are
    // dropped.
    std::error_code ignored;
    if (!Folder().empty()) std::filesystem::remove_all(Folder(), ignored);
}

}  // namespace

std::filesystem::path TemporaryDataFolder::Make(std::string_view prefix) {
    if (!Folder().empty()) return Folder();
    std::string pattern = (std::filesystem::temp_directory_path() / fmt::format("{}-XXXXXX", prefix)).string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error(fmt::format("cannot create a temporary data folder from {}", pattern));
    }
    Folder() = pattern;
    // Folder()'s static was constructed before this registration, so it outlives Remove.
    std::atexit(Remove);
    return pattern;
}

}  // namespace platform
