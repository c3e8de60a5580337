#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A fault at a line of a named text (a tree, a script). The message names the source and the
// line before the fault ("Trees/Soldier:12: unknown node \"sequense\"").
class SourceLineError : public std::runtime_error {
public:
    SourceLineError(std::string source, int line, const std::string& what);

    const std::string& source() const { return source_; }
    // 1-based; 0 when the fault belongs to the whole text, whose name alone is then given.
    int line() const { return line_; }

private:
    std::string source_;
    int line_ = 0;
};

}  // namespace platform
