#include "platform/tween/TweenManager.h"

namespace platform {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::Update(float, float) {}

}  // namespace platform
