/*
 * Builds the record of one level's enemy plan, which has no setters and so stays fixed.
 */
#include "engine/strategy/EnemyStrategy.h"

#include <utility>

namespace engine {

// Values are stored unchecked; the strings and arrays are taken by value and moved in.
EnemyStrategy::EnemyStrategy(std::int32_t level, std::string mode, std::vector<std::int32_t> soldiers,
                             std::vector<std::int32_t> skills, std::vector<std::int32_t> reinforcements,
                             std::int32_t attackTime, float attackDelay)
    : level_(level),
      mode_(std::move(mode)),
      soldiers_(std::move(soldiers)),
      skills_(std::move(skills)),
      reinforcements_(std::move(reinforcements)),
      attackTime_(attackTime),
      attackDelay_(attackDelay) {}

}  // namespace engine
