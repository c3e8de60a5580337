#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace game {

// A template may leave any of its parts out; these write or switch a part only when it has it.
void WriteText(const platform::Ref<platform::Text>& text, std::string value);
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown);

}  // namespace game
