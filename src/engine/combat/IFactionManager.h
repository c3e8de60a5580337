#pragma once

namespace engine {

// Range queries over one side's units.
class IFactionManager {
public:
    virtual ~IFactionManager() = default;
};

}  // namespace engine
