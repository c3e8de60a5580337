#pragma once

#include <stdexcept>

namespace game {

// A saved progress record whose text does not have the form its store writes. The message
// names the member at fault.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
