/*
 * Turns a message and its source position into one debug log line, with the path cut to its last
 * part.
 */
#include "services/DefaultFunctionLogger.h"

#include <string>

#include "platform/log/Log.h"

namespace game {

platform::Task<bool> DefaultFunctionLogger::Initialize() { return platform::Task<bool>::FromResult(true); }

void DefaultFunctionLogger::Log(std::string_view message, std::string_view memberName,
                                std::string_view sourceFilePath, std::int32_t sourceLineNumber) {
    // Callers may pass paths written on either kind of system.
    const std::size_t separator = sourceFilePath.find_last_of("/\\");
    // "src/a/B.cpp" gives "B.cpp", and a path without a separator is used whole.
    const std::string_view fileName =
        separator == std::string_view::npos ? sourceFilePath : sourceFilePath.substr(separator + 1);
    std::string text(memberName);
    // An empty message leaves the member name alone, without a trailing colon.
    if (!message.empty()) {
        text += ": ";
        text += message;
    }
    platform::Log::Debug().info("{0}:{1}: {2}", fileName, sourceLineNumber, text);
}

}  // namespace game
