/*
 * Holds the storage for the static showing_ flag, initially false.
 */
#include "platform/behavior/Inspector.h"

namespace platform::bt {

bool Inspector::showing_ = false;

}  // namespace platform::bt
