#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A tree that cannot be parsed or bound. The message names the source, the line and the fault
// ("Trees/Soldier:12: unknown node \"sequense\"").
class BehaviorTreeError : public std::runtime_error {
public:
    BehaviorTreeError(std::string source, int line, const std::string& what);

    const std::string& source() const { return source_; }
    // 1-based; 0 when the fault belongs to the whole text (no "Root" tree).
    int line() const { return line_; }

private:
    std::string source_;
    int line_ = 0;
};

}  // namespace platform
