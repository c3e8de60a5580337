#pragma once

#include <string>

#include "engine/world/EntityComponent.h"

namespace engine {

// Puts an entity template into pooling: copies are handed out again after they die instead
// of being destroyed. Copies of one `poolId` share a pool.
class Poolable final : public EntityComponent {
public:
    const std::string& PoolId() const { return poolId_; }
    void SetPoolId(std::string id) { poolId_ = std::move(id); }

    // True on every copy a pool handed out; false on the template.
    bool InstantiatedFromPool() const { return instantiatedFromPool_; }
    void SetInstantiatedFromPool(bool value) { instantiatedFromPool_ = value; }

private:
    std::string poolId_;
    bool instantiatedFromPool_ = false;
};

}  // namespace engine
