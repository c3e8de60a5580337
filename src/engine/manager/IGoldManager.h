#pragma once

namespace engine {

// Both sides' gold.
class IGoldManager {
public:
    virtual ~IGoldManager() = default;
};

}  // namespace engine
