#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace engine {

// Added to every pooled copy: its position in its pool's list of copies handed out.
class ComponentPoolIndexer final : public platform::Component {
public:
    // -1 while the copy waits in the pool.
    std::int32_t Index = -1;
};

}  // namespace engine
