/*
 * Storage for the single flag shared by every caller, off at start.
 */
#include "platform/behavior/TreeViewer.h"

namespace platform::bt {

bool TreeViewer::showing_ = false;

}  // namespace platform::bt
