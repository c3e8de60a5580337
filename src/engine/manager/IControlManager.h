#pragma once

namespace engine {

// One side's command and booster switches.
class IControlManager {
public:
    virtual ~IControlManager() = default;
};

}  // namespace engine
