#pragma once

#include <stdexcept>

namespace game {

// A configuration key that was never stored, or a document that is malformed or lacks a
// member. The message names the document and the member.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
