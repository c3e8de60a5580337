#include "platform/resources/Resources.h"

namespace platform {

Resources::Resources() = default;
Resources::~Resources() = default;

}  // namespace platform
