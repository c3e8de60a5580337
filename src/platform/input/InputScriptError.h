#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A script line that cannot be read or whose command failed while playing. The message names
// the script and the line ("battle.txt:7: expect-text \"Victory\": no visible text contains it").
class InputScriptError : public std::runtime_error {
public:
    InputScriptError(std::string source, int line, const std::string& what);

    const std::string& source() const { return source_; }
    // 1-based; 0 when the fault belongs to the whole script (it cannot be read).
    int line() const { return line_; }

private:
    std::string source_;
    int line_ = 0;
};

}  // namespace platform
