#pragma once

#include "platform/core/SourceLineError.h"

namespace platform {

// A tree that cannot be parsed or bound. The message names the source, the line and the fault
// ("Trees/Soldier:12: unknown node \"sequense\""); the line is 0 for a fault of the whole text
// (no "Root" tree).
class BehaviorTreeError : public SourceLineError {
public:
    using SourceLineError::SourceLineError;
};

}  // namespace platform
