#pragma once

namespace engine {

class Mine;
class Miner;

// The battle's gold mines, in order along the field.
class IMineManager {
public:
    virtual ~IMineManager() = default;

    // The first mine counted from the miner's own base that still has gold and room for one
    // more miner; null when there is none. Nothing is reserved: the miner takes it itself.
    virtual Mine* GetAvailableMine(Miner& miner) = 0;
};

}  // namespace engine
