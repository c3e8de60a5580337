#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// A fresh folder for the saved data of one run that must leave the player's own alone. It is
// removed with everything in it when the program exits, after the preferences file has been
// closed: the removal is registered with atexit when the folder is made, which is before the
// file is first opened, and exit handlers run in the reverse order of registration.
class TemporaryDataFolder final {
public:
    // `prefix`-XXXXXX under the system's temporary folder. One per program: a later call
    // returns the folder the first one made. Throws std::runtime_error when it cannot be made.
    static std::filesystem::path Make(std::string_view prefix);
};

}  // namespace platform
