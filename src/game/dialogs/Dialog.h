#pragma once

#include <utility>

#include "game/dialogs/DialogBase.h"
#include "platform/core/GameObject.h"

namespace game {

// The base of a concrete dialog T (class DialogPause final : public Dialog<DialogPause>), whose
// registrations return T for chaining and whose Create() instantiates T::kTemplate.
template <class T>
class Dialog : public DialogBase {
public:
    T& OnWillShow(Action action) {
        AddWillShow(std::move(action));
        return Self();
    }
    T& OnDidShow(Action action) {
        AddDidShow(std::move(action));
        return Self();
    }
    T& OnWillHide(Action action) {
        AddWillHide(std::move(action));
        return Self();
    }
    T& OnDidHide(Action action) {
        AddDidHide(std::move(action));
        return Self();
    }

    // A new dialog from its template, a root of the active scene until it is shown. Throws
    // what loading the template throws, and std::logic_error when its root has no T.
    static T& Create() {
        platform::GameObject& root = InstantiateTemplate(T::kTemplate);
        T* dialog = root.template GetComponent<T>();
        if (!dialog) DiscardWithoutDialog(root, T::kTemplate);
        return *dialog;
    }

protected:
    Dialog() = default;

private:
    T& Self() { return static_cast<T&>(*this); }
};

}  // namespace game
