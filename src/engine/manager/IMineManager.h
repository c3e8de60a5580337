#pragma once

namespace engine {

// The battle's gold mines.
class IMineManager {
public:
    virtual ~IMineManager() = default;
};

}  // namespace engine
