#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class Component;
class GameObject;
class Resources;

// The handlers that screen controllers offer to the buttons of their templates, by name per
// controller class. A controller class registers once, at start-up:
//
//     UIHandlers::Instance().Register<PauseDialog>("PauseDialog")
//         .Handler("Resume", &PauseDialog::Resume)
//         .Handler("Quit", &PauseDialog::Quit);
//
// and a Button in a template names one (`"onClick": "Resume"`). The button binds to the nearest
// controller on its own object or above it, a component of a registered class; a name that
// controller's class does not offer, or no controller at all, is a broken binding, which the
// asset check lists with Bindings.
class UIHandlers final {
public:
    using Invoker = std::function<void(Component&)>;

    template <class C>
    class Registration final {
    public:
        explicit Registration(std::map<std::string, Invoker, std::less<>>& handlers) : handlers_(&handlers) {}
        Registration& Handler(std::string name, void (C::*method)()) {
            (*handlers_)[std::move(name)] = [method](Component& c) { (static_cast<C&>(c).*method)(); };
            return *this;
        }
        Registration& Handler(std::string name, std::function<void(C&)> fn) {
            (*handlers_)[std::move(name)] = [fn = std::move(fn)](Component& c) { fn(static_cast<C&>(c)); };
            return *this;
        }

    private:
        std::map<std::string, Invoker, std::less<>>* handlers_;
    };

    // One button's binding in a template.
    struct Binding {
        std::string templatePath;
        std::string buttonPath;  // from the template's root, "Panel/Resume"; empty for the root
        std::string handler;
        std::string controller;  // the class it resolves against; empty when none is above
        bool resolved = false;
    };

    static UIHandlers& Instance();

    // Registering a class again adds to (and replaces handlers of) what it had.
    template <class C>
    Registration<C> Register(std::string className) {
        Controller& controller = controllers_[std::type_index(typeid(C))];
        controller.name = std::move(className);
        return Registration<C>(controller.handlers);
    }

    // The nearest component of a registered class on `from` or above it; null when none.
    Component* NearestController(const GameObject& from) const;
    // A call of handler `name` of the nearest controller, which does nothing once that
    // controller is gone; empty, with the reason in `why`, when it does not resolve.
    std::function<void()> Bind(const GameObject& from, std::string_view name, std::string& why) const;

    // Every button binding in the template at `templatePath` (nested templates included), in
    // hierarchy order, and whether it resolves. Throws what Resources throws for a missing or
    // malformed template.
    std::vector<Binding> Bindings(Resources& resources, std::string_view templatePath) const;
    // Those of Bindings that do not resolve.
    std::vector<Binding> UnresolvedBindings(Resources& resources, std::string_view templatePath) const;

    // Forgets every registration (tests).
    void Clear() { controllers_.clear(); }

private:
    struct Controller {
        std::string name;
        std::map<std::string, Invoker, std::less<>> handlers;
    };
    const Controller* ControllerOf(const Component& component) const;

    std::unordered_map<std::type_index, Controller> controllers_;
};

}  // namespace platform
