/*
 * Resolves a handler name written on a button into a callable, and lists how the buttons of a
 * template resolve. Both paths climb the parents with NearestController and then look the name up
 * in the table registered for that controller's class. Bind does so for one object and returns the
 * call; Bindings does so for a whole template and only records the outcome.
 */
#include "platform/ui/UIHandlers.h"

#include <fmt/core.h>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"

namespace platform {

namespace {

// Climbs from the object and puts each parent's name in front, stopping before the root, so Resume
// under Panel gives "Panel/Resume" and the root itself gives an empty path.
std::string PathFrom(const GameObject& root, const GameObject& object) {
    std::string path;
    for (const GameObject* o = &object; o && o != &root; o = o->parent()) {
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return path;
}

}  // namespace

UIHandlers& UIHandlers::Instance() {
    static UIHandlers handlers;
    return handlers;
}

// Looks up the dynamic class of the component, so a class derived from a registered one is not
// found unless it is registered too.
const UIHandlers::Controller* UIHandlers::ControllerOf(const Component& component) const {
    const auto it = controllers_.find(std::type_index(typeid(component)));
    return it == controllers_.end() ? nullptr : &it->second;
}

Component* UIHandlers::NearestController(const GameObject& from) const {
    if (controllers_.empty()) return nullptr;
    for (const GameObject* o = &from; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            if (ControllerOf(*component)) return component.get();
        }
    }
    return nullptr;
}

std::function<void()> UIHandlers::Bind(const GameObject& from, std::string_view name, std::string& why) const {
    Component* controller = NearestController(from);
    if (!controller) {
        why = fmt::format("no controller above it offers handlers (for \"{}\")", name);
        return {};
    }
    const Controller& type = *ControllerOf(*controller);
    const auto it = type.handlers.find(name);
    if (it == type.handlers.end()) {
        why = fmt::format("{} on \"{}\" has no handler \"{}\"", type.name, controller->gameObject().name(), name);
        return {};
    }
    // The closure holds a Ref and its own copy of the invoker: the target is looked up again at
    // each call, and a later Clear or Register does not change a call already bound.
    return [target = Ref<Component>(controller), invoke = it->second] {
        if (Component* c = target.Get()) invoke(*c);
    };
}

std::vector<UIHandlers::Binding> UIHandlers::Bindings(Resources& resources, std::string_view templatePath) const {
    const GameObject& root = resources.LoadTemplate(templatePath);
    std::vector<Binding> bindings;
    for (const Button* button : root.GetComponentsInChildren<Button>(true)) {
        if (button->onClickHandler().empty()) continue;
        Binding binding{std::string(templatePath), PathFrom(root, button->gameObject()), button->onClickHandler()};
        // Without a controller the binding keeps its defaults, an empty class name and resolved
        // false, so UnresolvedBindings reports it as well.
        if (const Component* controller = NearestController(button->gameObject())) {
            const Controller& type = *ControllerOf(*controller);
            binding.controller = type.name;
            binding.resolved = type.handlers.contains(binding.handler);
        }
        bindings.push_back(std::move(binding));
    }
    return bindings;
}

std::vector<UIHandlers::Binding> UIHandlers::UnresolvedBindings(Resources& resources,
                                                                std::string_view templatePath) const {
    std::vector<Binding> unresolved = Bindings(resources, templatePath);
    std::erase_if(unresolved, [](const Binding& b) { return b.resolved; });
    return unresolved;
}

}  // namespace platform
