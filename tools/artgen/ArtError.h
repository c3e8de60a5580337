#pragma once

#include <stdexcept>

namespace artgen {

// Bad input data or a picture that could not be written; the message names the file, line or
// field at fault.
class ArtError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace artgen
