/*
 * Puts the message together from source, line and fault before std::runtime_error takes it.
 */
#include "platform/core/SourceLineError.h"

#include <utility>

#include <fmt/core.h>

namespace platform {

namespace {

std::string Compose(const std::string& source, int line, const std::string& what) {
    if (line > 0) return fmt::format("{}:{}: {}", source, line, what);
    return fmt::format("{}: {}", source, what);
}

}  // namespace

// The base is built before the members, so Compose reads `source` before it is moved from.
SourceLineError::SourceLineError(std::string source, int line, const std::string& what)
    : std::runtime_error(Compose(source, line, what)), source_(std::move(source)), line_(line) {}

}  // namespace platform
