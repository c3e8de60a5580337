#pragma once

#include <stdexcept>

namespace platform {

// A controller document that cannot be read (the message names the file and the field), or a
// state asked for that the controller does not have (it names the controller and the state).
class AnimatorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
