#pragma once

#include <stdexcept>

namespace platform {

// A JSON document that cannot be read, or a value in it of the wrong kind or out of its range,
// when the document's reader was not given an error of its own to throw.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
