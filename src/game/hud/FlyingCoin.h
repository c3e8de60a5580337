#pragma once

#include <cstdint>
#include <functional>

#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game {

// Coins or gems flying from where they were earned to the counter that holds them: up to 30
// copies of a template, each fading in after a short stagger, flying a curved path and
// shrinking away at the counter. The last one to arrive calls `callback`.
class FlyingCoin final {
public:
    static constexpr std::int32_t kMaxCoins = 30;

    // From the world position of `from`.
    static void FlyCoins(const platform::Transform& from, const platform::Transform& to,
                         const platform::GameObject& flyGold, platform::Transform& parent, std::int32_t numCoin,
                         std::function<void()> callback);
    static void FlyCoinsFromPoint(platform::Vector3 startPoint, const platform::Transform& to,
                                  const platform::GameObject& flyGold, platform::Transform& parent,
                                  std::int32_t numCoin, std::function<void()> callback);

private:
    static void Flight(platform::Vector3 start, const platform::Transform& to, const platform::GameObject& flyGold,
                       platform::Transform& parent, std::int32_t numCoin, std::function<void()> callback);
};

}  // namespace game
