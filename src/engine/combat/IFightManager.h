#pragma once

namespace engine {

// Remembers which damage dealers are matched to which receiver.
class IFightManager {
public:
    virtual ~IFightManager() = default;

    // Once per battle step: ends every match that can no longer go on.
    virtual void ProcessFighting() = 0;
};

}  // namespace engine
