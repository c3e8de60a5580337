#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// A whole file read as it is, bytes and all; callers word their own error for a file that is not
// there or cannot be read.
class TextFile final {
public:
    TextFile() = delete;

    // Empty when the file cannot be opened or reading it fails.
    static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace platform
