/*
 * Copies a file's stream buffer into a string, in binary mode so that line endings are not
 * translated.
 */
#include "platform/resources/TextFile.h"

#include <fstream>
#include <sstream>

namespace platform {

std::optional<std::string> TextFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, so it yields an empty string.
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace platform
