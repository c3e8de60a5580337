#pragma once

#include <cstdint>
#include <string_view>

#include "services/IService.h"
#include "services/RegisterService.h"

namespace game {

// Writes a line naming a place in the source to the debug log. Callers pass their own
// function name, file and line.
class FunctionLogger : public IService {
public:
    static constexpr RegisterService Registration{"FunctionLogger"};

    virtual void Log(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                     std::int32_t sourceLineNumber) = 0;
};

}  // namespace game
