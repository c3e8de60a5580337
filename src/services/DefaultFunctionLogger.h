#pragma once

#include "services/FunctionLogger.h"

namespace game {

// Logs "<file name>:<line>: <member>[: <message>]" to the debug log at information level.
class DefaultFunctionLogger final : public FunctionLogger {
public:
    platform::Task<bool> Initialize() override;
    void Log(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
             std::int32_t sourceLineNumber) override;
};

}  // namespace game
