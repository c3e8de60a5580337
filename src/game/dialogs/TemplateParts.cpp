/*
 * Resolves a template reference once and acts on the part only if it is there, so callers can pass
 * unset references without checking.
 */
#include "game/dialogs/TemplateParts.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void WriteText(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* part = text.Get()) part->SetText(std::move(value));
}

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* part = object.Get()) part->SetActive(shown);
}

}  // namespace game
