#include "platform/resources/FieldContext.h"

#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/json/JsonDocument.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TemplateError.h"

namespace platform {

FieldContext::FieldContext(const Prefab& source, GameObject& root, GameObject& object, std::string_view componentType,
                           std::string_view field, JsonValue value)
    : source_(&source),
      root_(&root),
      object_(&object),
      componentType_(componentType),
      field_(field),
      value_(std::move(value)) {}

FieldContext FieldContext::Element(size_t index) const {
    const rapidjson::Value& list = value_.raw();
    if (!list.IsArray() || index >= list.Size()) {
        Fail(fmt::format("expected an array of more than {} elements", index));
    }
    FieldContext element = *this;
    element.index_ = static_cast<long long>(index);
    element.value_ = JsonValue(value_.document(), list[static_cast<rapidjson::SizeType>(index)],
                               fmt::format("{}[{}]", value_.path(), index));
    return element;
}

GameObject& FieldContext::FindObject(std::string_view path) const {
    if (Transform* found = root_->transform().Find(path)) return found->gameObject();
    Fail(fmt::format("no object at path \"{}\" under \"{}\"", path, root_->name()));
}

std::shared_ptr<const Prefab> FieldContext::LoadPrefab(std::string_view path) const {
    try {
        return Engine::Current().resources().LoadPrefab(path);
    } catch (const ResourceError&) {
        Fail(fmt::format("template \"{}\" not found", path));
    } catch (const TemplateError& e) {
        Fail(fmt::format("template \"{}\" cannot be loaded: {}", path, e.what()));
    }
}

GameObject& FieldContext::LoadTemplate(std::string_view path) const {
    try {
        return Engine::Current().resources().LoadTemplate(path);
    } catch (const ResourceError&) {
        Fail(fmt::format("template \"{}\" not found", path));
    } catch (const TemplateError& e) {
        Fail(fmt::format("template \"{}\" cannot be built: {}", path, e.what()));
    }
}

void FieldContext::Fail(std::string_view message) const {
    const std::string field = index_ < 0 ? std::string(field_) : fmt::format("{}[{}]", field_, index_);
    std::string text = fmt::format("{}: object \"{}\", {}.{}: {}", source_->sourceName(), PathFromRoot(*root_, *object_),
                                   componentType_, field, message);
    if (const std::optional<TextPosition> at = value_.document().PositionOf(value_.raw())) {
        text += fmt::format(" (line {}, column {})", at->line, at->column);
    }
    throw TemplateError(text);
}

void FieldContext::FailNoComponent(std::string_view path, std::type_index type) const {
    Fail(fmt::format("object \"{}\" has no {} component", PathFromRoot(*root_, FindObject(path)),
                     ComponentRegistry::Instance().NameOf(type)));
}

std::string FieldContext::PathFromRoot(const GameObject& root, const GameObject& object) {
    std::vector<const GameObject*> chain;
    // Climbs from the object to the root, then joins the names backwards: Sprite, Body, Root
    // becomes "Root/Body/Sprite". The root is pushed before the break so that its name is
    // included. If `root` is not an ancestor, the path starts at the topmost parent.
    for (const GameObject* o = &object; o; o = o->parent()) {
        chain.push_back(o);
        if (o == &root) break;
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
    }
    return path;
}

}  // namespace platform
