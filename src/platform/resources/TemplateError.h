#pragma once

#include <stdexcept>

namespace platform {

// A template that cannot be built: malformed JSON, an unknown component type or field, a value
// of the wrong type, a reference that finds nothing. The message names the file and the field.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
