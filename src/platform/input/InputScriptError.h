#pragma once

#include "platform/core/SourceLineError.h"

namespace platform {

// A script line that cannot be read or whose command failed while playing. The message names
// the script and the line ("battle.txt:7: expect-text \"Victory\": no visible text contains
// it"); the line is 0 when the script cannot be read at all.
class InputScriptError : public SourceLineError {
public:
    using SourceLineError::SourceLineError;
};

}  // namespace platform
