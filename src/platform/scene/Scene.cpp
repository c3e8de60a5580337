/*
 * The constructor and destructor are defined here because destroying `roots_` needs the complete
 * GameObject type.
 */
#include "platform/scene/Scene.h"

#include "platform/core/GameObject.h"

namespace platform {

Scene::Scene(std::string name, bool updated) : name_(std::move(name)), updated_(updated) {}

Scene::~Scene() = default;

}  // namespace platform
