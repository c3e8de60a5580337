#pragma once

#include "platform/json/JsonValue.h"

namespace engine {

// One value inside a parsed configuration document (game::ConfigDocument::Root()), with the
// path that leads to it, so that every complaint about the data says which document, which
// member ("boosters[2].price"), where in the text and, for a number, which range; its errors
// are game::ConfigError.
using ConfigNode = platform::JsonValue;

}  // namespace engine
