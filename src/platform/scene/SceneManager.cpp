#include "platform/scene/SceneManager.h"

namespace platform {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

void SceneManager::CompletePendingLoad() {}

}  // namespace platform
